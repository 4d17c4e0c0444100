#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/AppRunSupport.h"

// Adverts as a new player meets them, seen through the dump's count of what has shown.
namespace {

using app_test::Outcome;

class AdvertPacingScriptTest : public app_test::AppRunTest {
 protected:
  void ExpectRuns(const std::string& script) {
    const Outcome run = Run(script);
    EXPECT_EQ(run.code, 0) << run.err << run.out;
  }
};

// Left alone, the runner loses level 1 by itself.
const std::string kLoseLevelOne = R"(until state Home 5
tap bPlay|bNoThanks
until state Playing 5
until state Lose 60
)";

// Adverts stand ready all along, so only the pacing keeps an interstitial away: the retry
// and the next PLAY are where one used to show.
TEST_F(AdvertPacingScriptTest, LosingLevelOneThreeTimesShowsNoInterstitial) {
  ExpectRuns("advert close\nadvert close\nadvert close\nadvert close\n" + kLoseLevelOne +
             "tap bRetry\n" + kLoseLevelOne + "tap bRetry\n" + kLoseLevelOne + R"(tap bRetry
until state Home 3
tap bPlay|bNoThanks
until state Playing 3
expect level 1
expect adverts.showing null
expect adverts.shown.interstitial 0
expect adverts.shown.rewarded 0
)");
}

// A rewarded skip is the player's choice, paced by nothing.
TEST_F(AdvertPacingScriptTest, TheDumpFollowsARewardedSkip) {
  ExpectRuns(kLoseLevelOne + R"(advert reward
tap bSkip
expect adverts.showing rewarded
until value adverts.showing null 3
until state Win 3
expect adverts.shown.rewarded 1
expect adverts.shown.interstitial 0
)");
}

}  // namespace
