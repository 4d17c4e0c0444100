#include "engine/audio/AudioService.h"

#include "engine/assets/Assets.h"

namespace engine {

AudioService::AudioService(Engine& engine) : engine_(engine) {
  SetSink(nullptr);
}

AudioService::~AudioService() {
  sink_->StopAll();
}

bool AudioService::Play(const std::string& name, float volume, float pitch) {
  const SoundClip* clip = bank().Get(name);
  if (!clip) return false;
  sink_->Play(name, *clip, volume, pitch);
  return true;
}

bool AudioService::PlayMusic(const std::string& name, float volume) {
  const SoundClip* clip = bank().Get(name);
  if (!clip) return false;
  sink_->PlayMusic(name, *clip, volume);
  return true;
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
  sink_->StopAll();
  bank_ = std::move(bank);
}

void AudioService::SetSink(std::shared_ptr<AudioSink> sink) {
  if (sink_) sink_->StopAll();
  if (!sink) {
    auto recorder = std::make_shared<RecordingAudioSink>();
    recording_ = recorder.get();
    sink = std::move(recorder);
  } else {
    recording_ = dynamic_cast<RecordingAudioSink*>(sink.get());
  }
  sink_ = std::move(sink);
  sink_->SetEffectsEnabled(effectsEnabled_);
}

}  // namespace engine
