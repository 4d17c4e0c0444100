#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// How well the autoplay bot plays: the expert sees everything at once and never slips; the
// novice and the casual player see the court late, steer a little off, now and then miss a
// button, time the gauge with a person's spread and use a move only once they have seen its
// button. `steer` and `idle` are the watchdog's players: one only steers, the other does
// nothing at all on the court.
struct BotSkill {
  std::string name = "expert";
  double reactionSeconds = 0;  // how late the court reaches the player's eyes
  float steerSpread = 0;       // court units: how far off the line the finger settles
  float missChance = 0;        // a button meant to be pressed is missed...
  double missSeconds = 0;      // ...and not tried again for this long
  double gaugeSpread = 0;      // seconds either side of upright a press lands; 0: waits for gold
  float gaugeSkipChance = 0;   // the needle is left to swing
  double learnSeconds = 0;     // a button seen on the HUD this long is a move the player knows
  bool steers = true;
  bool presses = true;  // the court's buttons: moves, the gauge, a free throw

  // The skill of that name, none for an unknown one.
  static std::optional<BotSkill> Named(std::string_view name);
  static constexpr const char* kNames = "novice|casual|expert|steer|idle";
};

}  // namespace app
