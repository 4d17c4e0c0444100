#include "app/BotSkill.h"

#include <array>

namespace app {
namespace {

BotSkill Person(const char* name, double reaction, float spread, float miss, double gauge,
                float skip, double learn) {
  BotSkill skill;
  skill.name = name;
  skill.reactionSeconds = reaction;
  skill.steerSpread = spread;
  skill.missChance = miss;
  skill.missSeconds = 0.5;
  skill.gaugeSpread = gauge;
  skill.gaugeSkipChance = skip;
  skill.learnSeconds = learn;
  return skill;
}

BotSkill Watchdog(const char* name, bool steers) {
  BotSkill skill;
  skill.name = name;
  skill.steers = steers;
  skill.presses = false;
  return skill;
}

}  // namespace

std::optional<BotSkill> BotSkill::Named(std::string_view name) {
  // A person's timing on a swing spreads by about a tenth of a second untrained, half that
  // with some practice.
  const std::array<BotSkill, 5> skills = {
      Person("novice", 0.25, 0.45f, 0.2f, 0.09, 0.1f, 1.0),
      Person("casual", 0.15, 0.25f, 0.1f, 0.06, 0.05f, 0.5),
      BotSkill{},
      Watchdog("steer", true),
      Watchdog("idle", false),
  };
  for (const BotSkill& skill : skills)
    if (skill.name == name) return skill;
  return std::nullopt;
}

}  // namespace app
