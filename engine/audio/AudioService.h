#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/audio/AudioSink.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Engine.h"

namespace engine {

// Sound effects and music by name for the game: the bank that makes them and the sink that
// plays them (a recorder until the host puts its mixer in).
class AudioService : public EngineService {
 public:
  static constexpr const char* kBankResource = "Sounds/Bank";

  explicit AudioService(Engine& engine);
  ~AudioService() override;
  static AudioService& Of(Engine& engine) { return engine.Service<AudioService>(); }

  // Plays an effect of the bank; false for a name it does not hold. A first play loads the
  // bank, and bad recipe data is an AssetError.
  bool Play(const std::string& name, float volume = 1, float pitch = 1);
  // The music is remembered, so a sink put in later plays it too. A sink that sounds gets it
  // once its clip is made on a worker thread, so the long loop never holds up a frame.
  bool PlayMusic(const std::string& name, float volume = 1);
  void StopMusic();
  void PauseMusic(bool paused);
  void SetEffectsEnabled(bool enabled);
  bool effectsEnabled() const { return effectsEnabled_; }

  // kBankResource from the assets on first use; empty when there is no such file.
  const SoundBank& bank();
  void SetBank(SoundBank bank);
  // Returns once the worker that makes clips has finished.
  void WaitForWorker();

  AudioSink& sink() { return *sink_; }
  // nullptr puts a fresh recorder back. The old sink is silenced first. For a sink that sounds,
  // the music and then every effect are made on a worker thread, so that the first frame does
  // not wait for them and no effect costs a hitch the first time it plays.
  void SetSink(std::shared_ptr<AudioSink> sink);
  // The sink when it is a recorder, else nullptr.
  RecordingAudioSink* recording() const { return recording_; }

 private:
  struct Music {
    std::string name;
    float volume = 1;
    bool paused = false;
  };
  void SendMusicToSink(bool preloadEffects);
  void StartWorker(bool preloadEffects);
  void StartMusicOn(const AudioSink* target, const SoundClip& clip);

  Engine& engine_;
  std::optional<SoundBank> bank_;
  std::shared_ptr<AudioSink> sink_;
  RecordingAudioSink* recording_ = nullptr;
  bool effectsEnabled_ = true;
  // Guards music_ and the music calls on sink_, which the worker makes too.
  std::mutex musicMutex_;
  std::optional<Music> music_;
  std::thread worker_;
};

}  // namespace engine
