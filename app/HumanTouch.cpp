#include "app/HumanTouch.h"

namespace app {

HumanTouch::HumanTouch(const BotSkill& skill, std::uint64_t seed)
    : skill_(skill),
      dice_(seed),
      knowledge_(skill.learnSeconds),
      fumbles_(skill.missChance, skill.missSeconds),
      noise_(skill.steerSpread) {}

void HumanTouch::Watch(const nlohmann::json& seen) {
  now_ = seen["realTime"].get<double>();
  knowledge_.Watch(seen["abilities"], now_);
}

bool HumanTouch::Presses(const std::string& type) {
  return knowledge_.Knows(type) && fumbles_.Lands(type, now_, dice_);
}

float HumanTouch::SteeringError() {
  const double seconds = now_ - lastSteer_;
  lastSteer_ = now_;
  return noise_.Next(seconds, dice_);
}

std::optional<SwingTiming> HumanTouch::GaugePress(double tapSeconds) {
  if (dice_.Chance(skill_.gaugeSkipChance)) return std::nullopt;
  return SwingTiming(kNeedleWatchFrom, dice_.Normal(skill_.gaugeSpread) - tapSeconds);
}

SwingTiming HumanTouch::FreeThrowPress(double tapSeconds) {
  return SwingTiming(kAimWatchFrom, dice_.Normal(skill_.gaugeSpread) - tapSeconds);
}

}  // namespace app
