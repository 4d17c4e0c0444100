#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/AppRunSupport.h"

namespace {

using app_test::Outcome;

class UnlockMinigameScriptTest : public app_test::AppRunTest {};

// Level 1 won on the shipped scene: the gauge fills half of the first locked ability, then the
// minigame offers a bonus that only a press in the green earns.
const std::string kWinToThePanel = R"(until state Home 5
tap bPlay
until state Playing 5
key w
until value minigame.shown true 5
expect store.ABILITYUNLOCK1 0.5
)";

TEST_F(UnlockMinigameScriptTest, APressInTheGreenRaisesTheStoredProgress) {
  const Outcome run = Run(kWinToThePanel + R"(until value minigame.inWindow true 15
tap bUnlock
wait 0.3
expect sounds has "NiceTiming"
expect store.ABILITYUNLOCK1 > 0.5
wait 1
expect minigame.shown false
tap bNext
until state Home 5
expect store.ABILITYUNLOCK1 > 0.5
)",
                          {"--dev"});
  EXPECT_EQ(run.code, 0) << run.err;
}

TEST_F(UnlockMinigameScriptTest, APressOutsideTheGreenLeavesItAndNextSkipsThePanel) {
  const Outcome missed = Run(kWinToThePanel + R"(expect minigame.inWindow false
tap bUnlock
wait 0.3
expect store.ABILITYUNLOCK1 0.5
)",
                             {"--dev"});
  EXPECT_EQ(missed.code, 0) << missed.err;

  const Outcome skipped = Run(kWinToThePanel + R"(wait 1
tap bNext
until state Home 5
expect minigame.shown false
expect timeScale 1
expect store.ABILITYUNLOCK1 0.5
)",
                              {"--dev", "--store", (dir() / "skipped.db").string()});
  EXPECT_EQ(skipped.code, 0) << skipped.err;
}

}  // namespace
