#include <gtest/gtest.h>

#include <string>

#include "engine/store/KeyValueStore.h"
#include "tests/e2e/AppRunSupport.h"

// What a person who does not play perfectly meets: every level ends on a screen, and every
// attempt starts from the map's start spot with full lives.
namespace {

using app_test::Outcome;

class LevelsEndScriptTest : public app_test::AppRunTest {
 protected:
  void StartOn(int level, float abilityUnlock = 0) {
    auto prepared = engine::KeyValueStore::Open(store());
    prepared->SetInt("LEVEL1", level);
    if (abilityUnlock > 0) prepared->SetFloat("ABILITYUNLOCK1", abilityUnlock);
    prepared->Save();
  }
  void ExpectRuns(const std::string& script, std::vector<std::string> flags = {}) {
    const Outcome run = Run(script, std::move(flags));
    EXPECT_EQ(run.code, 0) << run.err << run.out;
  }
};

const std::string kPlay = "until state Home 5\ntap bPlay|bNoThanks\nuntil state Playing 5\n";

TEST_F(LevelsEndScriptTest, ARetryAfterABadShotStartsOnTheStartSpotWithFullLives) {
  ExpectRuns(kPlay + R"(drag -400 0 0.3
until button BAbilityShootBasket 30
tap BAbilityShootBasket
until value gauge.quality Loose 5
tap bShoot
until state Lose 3
tap bRetry
until state Home 3
expect player.position.0 0
expect player.position.2 -5
expect player.life 3
wait 5
expect player.life 3
tap bPlay
until state Playing 3
expect player.life 3
expect player.position.2 < -4
expect hud.groups.shoot false
)");
}

TEST_F(LevelsEndScriptTest, ARetryAfterALostDuelFacesBackFromItsSpot) {
  StartOn(5);
  ExpectRuns(kPlay + R"(expect map.kind Versus
until state Lose 40
tap bRetry
until state Home 3
expect player.position.2 60
expect player.forward.2 -1
expect player.life 3
tap bPlay|bNoThanks
until state Playing 3
expect player.life 1
expect player.position.2 > 59
)");
}

TEST_F(LevelsEndScriptTest, RunningPastTheHoopWithoutScoringLosesTheLevel) {
  ExpectRuns(kPlay + R"(drag -400 0 0.3
until state Lose 40
until screen MenuLose 2
expect player.position.2 > 80
expect player.position.2 < 86
)");
}

// On Home a long drag and the opponents cost nothing: PLAY starts as a fresh level.
TEST_F(LevelsEndScriptTest, HomeIsStillWhateverTheFingerDoes) {
  StartOn(19);
  ExpectRuns(R"(until state Home 5
drag 3000 0 1
drag -3000 0 1
wait 20
expect state Home
expect player.life 3
expect player.position.0 0
expect player.position.2 -5
tap bPlay|bNoThanks
until state Playing 5
expect player.life 3
expect player.position.0 0
expect ball.held true
)");
}

// Level 6 has a cone dead ahead: a runner nobody steers still comes to the end of the level.
TEST_F(LevelsEndScriptTest, ARunnerLeftAloneAtAConeEndsItsLevel) {
  StartOn(6);
  ExpectRuns(kPlay + R"(expect obstacles.0.position.0 0
until state Lose 40
until screen MenuLose 2
)");
}

// The last life lost, then back and PLAY at once: the lose still pending must not end the new
// attempt.
TEST_F(LevelsEndScriptTest, ALosePendingFromTheLastAttemptDoesNotEndTheNextOne) {
  ExpectRuns(kPlay + R"(drag -400 0 0.3
until button BAbilityShootBasket 30
tap BAbilityShootBasket
until value gauge.quality Loose 5
tap bShoot
until value player.life 0 1
until value hud.back true 1
tap bBack
until state Home 1
tap bPlay
until state Playing 1
wait 2
expect state Playing
expect player.life 3
)");
}

// The unlock is granted and the gauge reset in one go: a game closed on the win screen does not
// carry a full gauge over to the next ability.
TEST_F(LevelsEndScriptTest, QuittingOnTheWinScreenCarriesNoUnlockOver) {
  StartOn(2, 0.75f);
  ExpectRuns(kPlay + R"(key w
until button bNext 10
expect store.ABILITYUNLOCK1 0
)",
             {"--dev"});
  ExpectRuns(kPlay + R"(key w
until button bNext 10
expect store.ABILITYUNLOCK1 < 0.99
)",
             {"--dev"});
}

}  // namespace
