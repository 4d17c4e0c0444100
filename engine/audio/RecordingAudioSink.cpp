/*
 * Stores plays in a fixed set of slots, filling them in order and dropping the oldest play once
 * all are taken.
 */
#include "engine/audio/RecordingAudioSink.h"

#include <algorithm>

namespace engine {

RecordingAudioSink::RecordingAudioSink() : plays_(kLimit) {
  for (Played& slot : plays_) slot.name.reserve(kNameRoom);
}

void RecordingAudioSink::Play(const std::string& name, const SoundClip&, float volume,
                              float pitch) {
  if (!effectsEnabled_) return;
  // Full: the oldest slot goes round to the end, its room kept.
  if (used_ == kLimit) std::rotate(plays_.begin(), plays_.begin() + 1, plays_.end());
  // With 1024 slots, the 1025th play overwrites the last slot after the rotation, and used_ stays
  // at 1024.
  Played& slot = plays_[used_ == kLimit ? kLimit - 1 : used_++];
  slot.name.assign(name);
  slot.volume = volume;
  slot.pitch = pitch;
}

void RecordingAudioSink::PlayMusic(const std::string& name, const SoundClip&, float) {
  music_ = name;
  musicPaused_ = false;
}

int RecordingAudioSink::CountOf(std::string_view name) const {
  // Slots past used_ may still hold names from before a Clear, so they are not counted.
  return static_cast<int>(std::count_if(plays_.begin(),
                                        plays_.begin() + static_cast<std::ptrdiff_t>(used_),
                                        [&](const Played& p) { return p.name == name; }));
}

}  // namespace engine
