#include "app/HumanTouch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using app::BotSkill;
using app::GameView;
using app::HumanTouch;

constexpr double kLook = 1.0 / 15.0;

GameView Seen(double realTime, bool jumpShown) {
  GameView seen;
  seen.realTime = realTime;
  GameView::Ability& jump = seen.abilities.Add();
  jump.type = game::AbilityType::Jump;
  jump.button.emplace().shown = jumpShown;
  return seen;
}

struct Spread {
  double mean = 0;
  double deviation = 0;
};

Spread Of(const std::vector<double>& values) {
  Spread spread;
  for (const double v : values) spread.mean += v / static_cast<double>(values.size());
  for (const double v : values)
    spread.deviation += (v - spread.mean) * (v - spread.mean) / static_cast<double>(values.size());
  spread.deviation = std::sqrt(spread.deviation);
  return spread;
}

BotSkill Skill(const char* name) {
  return *BotSkill::Named(name);
}

// A novice does not press a move whose button it has not watched for its learning time; then
// it presses, fumbling about as often as its skill says.
TEST(HumanTouchTest, ANovicePressesAMoveOnlyOnceItHasSeenItsButton) {
  const BotSkill novice = Skill("novice");
  HumanTouch touch(novice, 3);
  double now = 0;
  int early = 0;
  for (; now < novice.learnSeconds - kLook; now += kLook) {
    touch.Watch(Seen(now, true));
    early += touch.Presses(game::AbilityType::Jump);
  }
  EXPECT_EQ(early, 0);
  int pressed = 0;
  int tries = 0;
  for (now += kLook; tries < 3000; now += kLook, ++tries) {
    touch.Watch(Seen(now, true));
    pressed += touch.Presses(game::AbilityType::Jump);
  }
  // Each fumble keeps the finger off the button for a moment, so the share missed is larger
  // than the chance of one fumble.
  const double missed = 1.0 - pressed / static_cast<double>(tries);
  EXPECT_GT(missed, novice.missChance);
  EXPECT_LT(missed, 0.8);
}

TEST(HumanTouchTest, TheExpertKnowsEveryMoveAndNeverSlips) {
  HumanTouch touch(BotSkill{}, 3);
  for (double now = 0; now < 5; now += kLook) {
    touch.Watch(Seen(now, false));
    EXPECT_TRUE(touch.Presses(game::AbilityType::Jump));
    EXPECT_EQ(touch.SteeringError(), 0.0f);
  }
  EXPECT_TRUE(touch.exact());
}

// The steering error holds for a while, then is drawn afresh, spread as the skill says.
TEST(HumanTouchTest, SteeringSettlesOffTheLineByTheSkillsSpread) {
  for (const char* name : {"novice", "casual"}) {
    const BotSkill skill = Skill(name);
    HumanTouch touch(skill, 5);
    std::vector<double> errors;
    float last = 0;
    int changes = 0;
    const int looks = 6000;
    for (int look = 0; look < looks; ++look) {
      touch.Watch(Seen(look * kLook, false));
      const float error = touch.SteeringError();
      changes += error != last;
      last = error;
      errors.push_back(error);
    }
    const Spread spread = Of(errors);
    EXPECT_NEAR(spread.mean, 0, 0.1 * skill.steerSpread) << name;
    EXPECT_NEAR(spread.deviation, skill.steerSpread, 0.15 * skill.steerSpread) << name;
    const double held = looks * kLook / changes;
    EXPECT_NEAR(held, app::SteeringNoise::kHoldSeconds, kLook * 1.5) << name;
  }
}

// Presses on the gauge's needle: left alone as often as the skill says, otherwise spread
// around the needle's return to upright by the skill's spread, a tap's time early so that the
// tap lands on it.
TEST(HumanTouchTest, GaugePressesSpreadAroundUprightAndSomeAreLeftAlone) {
  constexpr double kFrame = 1.0 / 60.0;
  constexpr double kTap = 2 * kFrame;
  for (const char* name : {"novice", "casual"}) {
    const BotSkill skill = Skill(name);
    HumanTouch touch(skill, 7);
    std::vector<double> landed;
    int left = 0;
    const int shots = 2000;
    for (int shot = 0; shot < shots; ++shot) {
      std::optional<app::SwingTiming> timing = touch.GaugePress(kTap);
      if (!timing) {
        ++left;
        continue;
      }
      // Out to 70 degrees and back at 100 degrees a second: upright again at 1.4 s.
      for (double t = 0; t < 3; t += kFrame) {
        if (timing->PressNow(static_cast<float>(70 - std::abs(70 - 100 * t)), t)) {
          landed.push_back(t + kTap - 1.4);
          break;
        }
      }
    }
    EXPECT_NEAR(left / static_cast<double>(shots), skill.gaugeSkipChance, 0.025) << name;
    const Spread spread = Of(landed);
    EXPECT_NEAR(spread.mean, 0, kFrame) << name;
    EXPECT_NEAR(spread.deviation, skill.gaugeSpread, 0.2 * skill.gaugeSpread) << name;
  }
}

}  // namespace
