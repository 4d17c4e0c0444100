/*
 * Draws on one seeded dice for fumbles, steering error and swing timing, so the order of the calls
 * decides what each one gets. Watch comes first, since Presses and SteeringError take their time
 * from it.
 */
#include "app/HumanTouch.h"

namespace app {

HumanTouch::HumanTouch(const BotSkill& skill, std::uint64_t seed)
    : skill_(skill),
      dice_(seed),
      knowledge_(skill.learnSeconds),
      fumbles_(skill.missChance, skill.missSeconds),
      noise_(skill.steerSpread) {}

void HumanTouch::Watch(const GameView& seen) {
  now_ = seen.realTime;
  knowledge_.Watch(seen.abilities, now_);
}

// A move's name is short enough to be held in place: naming the button allocates nothing.
bool HumanTouch::Presses(game::AbilityType type) {
  return knowledge_.Knows(type) && fumbles_.Lands(game::AbilityName(type), now_, dice_);
}

float HumanTouch::SteeringError() {
  const double seconds = now_ - lastSteer_;
  lastSteer_ = now_;
  return noise_.Next(seconds, dice_);
}

std::optional<SwingTiming> HumanTouch::GaugePress(double tapSeconds) {
  if (dice_.Chance(skill_.gaugeSkipChance)) return std::nullopt;
  // The tap's own time comes off the draw: 0.05 with a tap of 0.03 passes on 0.02.
  return SwingTiming(kNeedleWatchFrom, dice_.Normal(skill_.gaugeSpread) - tapSeconds);
}

SwingTiming HumanTouch::FreeThrowPress(double tapSeconds) {
  return SwingTiming(kAimWatchFrom, dice_.Normal(skill_.gaugeSpread) - tapSeconds);
}

}  // namespace app
