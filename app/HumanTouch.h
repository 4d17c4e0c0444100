#pragma once

#include <cstdint>
#include <optional>

#include "app/BotRandom.h"
#include "app/BotSkill.h"
#include "app/ButtonFumbles.h"
#include "app/GameView.h"
#include "app/MoveKnowledge.h"
#include "app/SteeringNoise.h"
#include "app/SwingTiming.h"

namespace app {

// The person behind the autoplay bot's finger, as its skill says: which moves they know, the
// presses they fumble, how far off their steering settles and how they time a swing. The
// expert knows every move and never slips, and draws nothing.
class HumanTouch {
 public:
  // How far out the gauge's needle (degrees) and a free throw's aim (units) are when a person
  // starts following them in.
  static constexpr float kNeedleWatchFrom = 40.0f;
  static constexpr float kAimWatchFrom = 2.5f;

  HumanTouch(const BotSkill& skill, std::uint64_t seed);

  // What the player sees on the court now.
  void Watch(const GameView& seen);
  // Whether the press of a move's button meant now comes off: a move never seen is not
  // pressed, and a finger now and then misses.
  bool Presses(game::AbilityType type);
  // How far off the planned line, in court units, the finger puts the runner now.
  float SteeringError();
  // How the press on the gauge's needle comes, none when the needle is left to swing;
  // `tapSeconds` is how long a tap takes to land.
  std::optional<SwingTiming> GaugePress(double tapSeconds);
  SwingTiming FreeThrowPress(double tapSeconds);
  // The expert's eye: it waits for the gauge's gold and the aim on the basket.
  bool exact() const { return skill_.gaugeSpread <= 0; }

 private:
  BotSkill skill_;
  BotRandom dice_;
  MoveKnowledge knowledge_;
  ButtonFumbles fumbles_;
  SteeringNoise noise_;
  double now_ = 0;
  double lastSteer_ = 0;
};

}  // namespace app
