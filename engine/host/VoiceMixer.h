#pragma once

#include <array>
#include <cstdint>

#include "engine/audio/SoundClip.h"

namespace engine {

// Mixes up to kVoices effects and one looping music clip into mono float samples, each voice
// resampled for its pitch. With effects off, effects are dropped and fall silent; music goes
// on. A new effect over the limit takes the place of the oldest.
class VoiceMixer {
 public:
  static constexpr int kVoices = 32;

  explicit VoiceMixer(int outputRate) : outputRate_(outputRate) {}

  void Play(const SoundClip& clip, float volume, float pitch);
  void PlayMusic(const SoundClip& clip, float volume);
  void StopMusic() { music_ = {}; }
  void PauseMusic(bool paused) { musicPaused_ = paused; }
  void StopAll();
  void SetEffectsEnabled(bool enabled);

  // Writes `frames` samples (replacing what is there), in -1 .. 1.
  void Mix(float* out, int frames);
  int activeVoices() const;

 private:
  struct Voice {
    const SoundClip* clip = nullptr;
    double position = 0;
    double step = 1;
    float volume = 1;
    std::uint64_t order = 0;
  };
  // Adds the voice into `out`; false once it has played to the end.
  static bool Add(Voice& voice, float* out, int frames, bool loop);
  Voice& FreeOrOldest();

  int outputRate_;
  std::array<Voice, kVoices> voices_{};
  Voice music_;
  bool musicPaused_ = false;
  bool effectsEnabled_ = true;
  std::uint64_t played_ = 0;
};

}  // namespace engine
