#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSink.h"

namespace engine {

// Keeps what would have been heard, for headless runs and tests: the audible plays (the
// most recent kLimit), and the music state.
class RecordingAudioSink : public AudioSink {
 public:
  struct Played {
    std::string name;
    float volume = 1;
    float pitch = 1;
  };
  static constexpr std::size_t kLimit = 1024;
  // Room kept in each slot's name, so that recording an effect allocates nothing.
  static constexpr std::size_t kNameRoom = 32;

  RecordingAudioSink();

  void Play(const std::string& name, const SoundClip& clip, float volume, float pitch) override;
  void PlayMusic(const std::string& name, const SoundClip& clip, float volume) override;
  void StopMusic() override { music_.clear(); }
  void PauseMusic(bool paused) override { musicPaused_ = paused; }
  void SetEffectsEnabled(bool enabled) override { effectsEnabled_ = enabled; }
  void SetSuspended(bool suspended) override { suspended_ = suspended; }

  std::span<const Played> plays() const { return {plays_.data(), used_}; }
  int CountOf(std::string_view name) const;
  void Clear() { used_ = 0; }
  // Empty when no music plays.
  const std::string& music() const { return music_; }
  bool musicPaused() const { return musicPaused_; }
  bool suspended() const { return suspended_; }

 private:
  std::vector<Played> plays_;  // kLimit slots made up front; the first used_ hold plays
  std::size_t used_ = 0;
  std::string music_;
  bool musicPaused_ = false;
  bool effectsEnabled_ = true;
  bool suspended_ = false;
};

}  // namespace engine
