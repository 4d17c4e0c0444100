#pragma once

#include <string>

#include "engine/audio/SoundClip.h"

namespace engine {

// Where sound effects go: the host's mixer, or a recorder without a device. The clip stays
// valid until StopAll.
class AudioSink {
 public:
  virtual ~AudioSink() = default;

  // `pitch` 1 is as made, 2 an octave up and twice as fast.
  virtual void Play(const std::string& name, const SoundClip& clip, float volume, float pitch) = 0;
  // One looping clip under the effects.
  virtual void PlayMusic(const std::string&, const SoundClip&, float) {}
  // The music ends; its clip is no longer read. AudioService calls it when the game stops
  // its music, before any other music starts.
  virtual void StopMusic() {}
  // The music holds (true) and goes on from the same place (false); effects go on.
  virtual void PauseMusic(bool) {}
  // Silences everything at once; no clip is read after it returns.
  virtual void StopAll() {}
  // Off: new effects are dropped and playing ones fall silent.
  virtual void SetEffectsEnabled(bool) {}
  // Suspended, nothing sounds and nothing moves on: effects and music resume where they were.
  virtual void SetSuspended(bool) {}
};

}  // namespace engine
