#include "engine/audio/RecordingAudioSink.h"

#include <algorithm>

namespace engine {

void RecordingAudioSink::Play(const std::string& name, const SoundClip&, float volume,
                              float pitch) {
  if (!effectsEnabled_) return;
  if (plays_.size() == kLimit) plays_.erase(plays_.begin());
  plays_.push_back({name, volume, pitch});
}

void RecordingAudioSink::PlayMusic(const std::string& name, const SoundClip&, float) {
  music_ = name;
  musicPaused_ = false;
}

int RecordingAudioSink::CountOf(std::string_view name) const {
  return static_cast<int>(
      std::count_if(plays_.begin(), plays_.end(), [&](const Played& p) { return p.name == name; }));
}

}  // namespace engine
