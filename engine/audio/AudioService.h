#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSink.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/audio/SoundBank.h"
#include "engine/frame/Engine.h"

namespace engine {

// Sound effects by name for the game: the bank that makes them and the sink that plays them
// (a recorder until the host puts its mixer in).
class AudioService : public EngineService {
 public:
  static constexpr const char* kBankResource = "Sounds/Bank";

  explicit AudioService(Engine& engine);
  ~AudioService() override;
  static AudioService& Of(Engine& engine) { return engine.Service<AudioService>(); }

  // Plays an effect of the bank; false for a name it does not hold. A first play loads the
  // bank, and bad recipe data is an AssetError.
  bool Play(const std::string& name, float volume = 1, float pitch = 1);
  bool PlayMusic(const std::string& name, float volume = 1);
  void StopMusic() { sink_->StopMusic(); }
  void PauseMusic(bool paused) { sink_->PauseMusic(paused); }
  void SetEffectsEnabled(bool enabled);
  bool effectsEnabled() const { return effectsEnabled_; }

  // kBankResource from the assets on first use; empty when there is no such file.
  const SoundBank& bank();
  void SetBank(SoundBank bank);

  AudioSink& sink() { return *sink_; }
  // nullptr puts a fresh recorder back. The old sink is silenced first.
  void SetSink(std::shared_ptr<AudioSink> sink);
  // The sink when it is a recorder, else nullptr.
  RecordingAudioSink* recording() const { return recording_; }

 private:
  Engine& engine_;
  std::optional<SoundBank> bank_;
  std::shared_ptr<AudioSink> sink_;
  RecordingAudioSink* recording_ = nullptr;
  bool effectsEnabled_ = true;
};

}  // namespace engine
