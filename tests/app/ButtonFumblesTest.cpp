#include "app/ButtonFumbles.h"

#include <gtest/gtest.h>

namespace {

using app::BotRandom;
using app::ButtonFumbles;

// A fumbled button is not pressed again for a moment: every run of misses lasts at least that
// long. With no chance of a fumble every press lands.
TEST(ButtonFumblesTest, AFumbleKeepsThatButtonUnpressedForAMoment) {
  constexpr double kSeconds = 0.5;
  constexpr double kLook = 0.05;
  BotRandom dice(11);
  ButtonFumbles fumbles(0.3f, kSeconds);
  double missedSince = -1;
  int fumbled = 0;
  for (int look = 0; look < 4000; ++look) {
    const double now = look * kLook;
    if (!fumbles.Lands("BAbilityJump", now, dice)) {
      if (missedSince < 0) missedSince = now;
      continue;
    }
    if (missedSince >= 0) {
      ++fumbled;
      EXPECT_GE(now - missedSince, kSeconds - 1e-9) << "at " << now;
    }
    missedSince = -1;
  }
  EXPECT_GT(fumbled, 100);

  ButtonFumbles never(0.0f, kSeconds);
  EXPECT_TRUE(never.Lands("BAbilityJump", 0, dice));
}

}  // namespace
