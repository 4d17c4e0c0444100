#pragma once

#include <string_view>

namespace Vantor::GameUtils {

// The player's sound and music switches, kept in the engine's store so they survive a
// restart, and passed on to the engine's audio. Both are on until the player turns them off.
class AudioPreferences {
 public:
  static constexpr std::string_view kEffectsKey = "VANTOR_SOUND";
  static constexpr std::string_view kMusicKey = "VANTOR_MUSIC";
  // The loop of the sound bank that plays under everything, quiet enough for the effects.
  static constexpr std::string_view kMusicName = "Music";
  static constexpr float kMusicVolume = 0.3f;

  static bool EffectsOn();
  static void SetEffectsOn(bool on);
  static bool MusicOn();
  static void SetMusicOn(bool on);
  // Starts the music and gives the stored switches to the audio (at start-up).
  static void Apply();
};

}  // namespace Vantor::GameUtils
