#pragma once

#include <cstdint>

#include "engine/audio/AudioSink.h"
#include "engine/host/SdlSession.h"
#include "engine/host/VoiceMixer.h"

namespace engine {

// The sound device: effects from the sound bank mixed on SDL's audio thread. Without a sound
// card it runs on SDL's dummy driver, so the game behaves the same, silently.
class AudioMixer : public AudioSink {
 public:
  static constexpr int kRate = 44100;

  AudioMixer();
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  void Play(const std::string& name, const SoundClip& clip, float volume, float pitch) override;
  void PlayMusic(const std::string& name, const SoundClip& clip, float volume) override;
  void StopMusic() override;
  void PauseMusic(bool paused) override;
  void StopAll() override;
  void SetEffectsEnabled(bool enabled) override;
  // Pauses the device itself, so the mixer's voices keep their places.
  void SetSuspended(bool suspended) override;

  // False when not even the dummy driver could open (then nothing is mixed).
  bool open() const { return device_ != 0; }

 private:
  static void Fill(void* self, std::uint8_t* stream, int bytes);
  std::uint32_t OpenDevice();
  template <class F>
  void Locked(F&& change);

  SdlSession session_;
  VoiceMixer mixer_{kRate};
  std::uint32_t device_ = 0;
};

}  // namespace engine
