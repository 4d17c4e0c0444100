/*
 * Plays effects and music by name on the current sink, and has a worker thread make the clips a
 * sounding sink needs. Music is stored under musicMutex_ first and sent afterwards, so the worker
 * or a later sink finds the latest state. SetBank and SetSink wait for the worker before they
 * replace what it uses.
 */
#include "engine/audio/AudioService.h"

#include "engine/assets/Assets.h"
#include "engine/core/Threads.h"

namespace engine {
namespace {
// A recorder never reads samples: neither music nor effects are synthesised for it.
const SoundClip kUnheard{};
}  // namespace

AudioService::AudioService(Engine& engine) : engine_(engine) {
  // Comes before the focus handler is added, because the handler dereferences sink_.
  SetSink(nullptr);
  focusToken_ = engine.focusChanged().Add([this](bool focused) { sink_->SetSuspended(!focused); });
}

AudioService::~AudioService() {
  // The handler and the worker both use this object, so both must be finished before its members
  // go.
  engine_.focusChanged().Remove(focusToken_);
  WaitForWorker();
  sink_->StopAll();
}

bool AudioService::Play(const std::string& name, float volume, float pitch) {
  if (!bank().Has(name)) return false;
  sink_->Play(name, recording_ ? kUnheard : *bank().Get(name), volume, pitch);
  return true;
}

bool AudioService::PlayMusic(const std::string& name, float volume) {
  if (!bank().Has(name)) return false;
  {
    // The lock ends with this block: SendMusicToSink takes the same mutex, which is not recursive.
    const std::lock_guard lock(musicMutex_);
    music_ = Music{name, volume, false};
  }
  SendMusicToSink(false);
  return true;
}

// Does not wait for a clip in the making: the worker finds music_ empty once it gets the lock, and
// starts nothing.
void AudioService::StopMusic() {
  const std::lock_guard lock(musicMutex_);
  music_.reset();
  sink_->StopMusic();
}

void AudioService::PauseMusic(bool paused) {
  const std::lock_guard lock(musicMutex_);
  // Kept as well as sent, so music whose clip is not ready yet still starts paused.
  if (music_) music_->paused = paused;
  sink_->PauseMusic(paused);
}

void AudioService::SendMusicToSink(bool preloadEffects) {
  if (recording_) {
    const std::lock_guard lock(musicMutex_);
    if (music_) StartMusicOn(sink_.get(), kUnheard);
    return;
  }
  StartWorker(preloadEffects);
}

// Called with musicMutex_ held; a sink swapped out meanwhile gets nothing.
void AudioService::StartMusicOn(const AudioSink* target, const SoundClip& clip) {
  if (sink_.get() != target || !music_) return;
  sink_->PlayMusic(music_->name, clip, music_->volume);
  sink_->PauseMusic(music_->paused);
}

void AudioService::StartWorker(bool preloadEffects) {
  // Assigning to a std::thread that is still joinable ends the program, so the previous worker is
  // joined first.
  WaitForWorker();
  const SoundBank& sounds = bank();
  std::optional<std::string> musicName;
  {
    const std::lock_guard lock(musicMutex_);
    if (music_) musicName = music_->name;
  }
  if (!musicName && !preloadEffects) return;
  const AudioSink* target = sink_.get();
  auto work = [this, &sounds, musicName, target, preloadEffects] {
    if (musicName) {
      // Made without the lock, so stopping or pausing need not wait for the synthesis. The name is
      // compared again afterwards, as the music may have changed meanwhile.
      const SoundClip* clip = sounds.Get(*musicName);
      const std::lock_guard lock(musicMutex_);
      if (clip && music_ && music_->name == *musicName) StartMusicOn(target, *clip);
    }
    if (preloadEffects) sounds.Preload();
  };
  if constexpr (kHasThreads)
    worker_ = std::thread(std::move(work));
  else
    work();  // at load, behind the first screen
}

void AudioService::WaitForWorker() {
  if (worker_.joinable()) worker_.join();
}

void AudioService::SetEffectsEnabled(bool enabled) {
  effectsEnabled_ = enabled;
  sink_->SetEffectsEnabled(enabled);
}

const SoundBank& AudioService::bank() {
  if (!bank_) {
    Assets& assets = Assets::Of(engine_);
    const auto file = assets.Locate(kBankResource);
    bank_ =
        file ? SoundBank::FromJson(assets.LoadJson(kBankResource), file->string()) : SoundBank();
  }
  return *bank_;
}

void AudioService::SetBank(SoundBank bank) {
  WaitForWorker();
  // The sink may still be reading clips the old bank owns, so it is silenced before they are
  // freed.
  sink_->StopAll();
  bank_ = std::move(bank);
}

void AudioService::SetSink(std::shared_ptr<AudioSink> sink) {
  WaitForWorker();
  if (sink_) sink_->StopAll();
  if (!sink) {
    auto recorder = std::make_shared<RecordingAudioSink>();
    recording_ = recorder.get();
    sink = std::move(recorder);
  } else {
    // A recorder handed in by the caller is recognised too, and gets no synthesised clips.
    recording_ = dynamic_cast<RecordingAudioSink*>(sink.get());
  }
  {
    const std::lock_guard lock(musicMutex_);
    sink_ = std::move(sink);
  }
  // The new sink takes over the effects switch and the focus state before any music reaches it.
  sink_->SetEffectsEnabled(effectsEnabled_);
  sink_->SetSuspended(!engine_.focused());
  SendMusicToSink(true);
}

}  // namespace engine
