#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"

namespace {

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

class HeadlessScriptTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs from other checkouts on the same machine out of this folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("hoops-e2e-" + std::to_string(getpid()) + "-" +
            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::filesystem::path store() const { return dir_ / "store.db"; }

  Outcome Run(const std::string& script, const std::string& flags = "") {
    const std::filesystem::path scriptFile = dir_ / "script.txt";
    const std::filesystem::path errFile = dir_ / "err.txt";
    std::ofstream(scriptFile) << script;
    const std::string command = std::string(HOOPS_EXE) + " --headless --store " + store().string() +
                                " --script " + scriptFile.string() + " " + flags + " 2>" +
                                errFile.string();
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      outcome.out.append(buffer, n);
    const int status = pclose(pipe);
    outcome.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream err;
    err << std::ifstream(errFile).rdbuf();
    outcome.err = err.str();
    return outcome;
  }

 private:
  std::filesystem::path dir_;
};

TEST_F(HeadlessScriptTest, FreshStoreShowsHomeOnLevelOneAndPlayStartsTheLevel) {
  const Outcome run = Run(R"(
until state Home 5
expect level 1
expect screens.0 MenuHome
expect map.name Map0
tap bPlay
until state Playing 5
expect state Playing
dump
)");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find(R"("state":"Playing")"), std::string::npos) << run.out;
}

TEST_F(HeadlessScriptTest, StoredLevelSelectsItsTemplate) {
  {
    auto prepared = engine::KeyValueStore::Open(store());
    prepared->SetInt("LEVEL1", 3);
    prepared->Save();
  }
  const Outcome run = Run("until state Home 5\nexpect level 3\nexpect map.name Map2\n");
  EXPECT_EQ(run.code, 0) << run.err;
}

TEST_F(HeadlessScriptTest, DeveloperKeysEndTheLevelOnlyWhenAskedFor) {
  const std::string play = "until state Home 5\ntap bPlay\nuntil state Playing 5\n";
  EXPECT_EQ(Run(play + "key L\nexpect state Lose\n", "--dev").code, 0);
  EXPECT_EQ(Run(play + "key w\nexpect state Win\nexpect level 2\n", "--dev").code, 0);
  const Outcome shipped = Run(play + "key w\nkey l\nexpect state Playing\n");
  EXPECT_EQ(shipped.code, 0) << shipped.err;
}

TEST_F(HeadlessScriptTest, BadScriptsAndFailedExpectationsHaveTheirExitCodes) {
  struct Case {
    std::string script;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {"wait 0.1\njump 3\n", 2, "script line 2: unknown command 'jump'"},
      {"wait soon\n", 2, "script line 1: not a number: 'soon'"},
      {"tap bNowhere\n", 2, "no active button named 'bNowhere'"},
      {"key enter\n", 2, "key takes one printable character"},
      {"until state Home 5\nexpect state Playing\n", 1,
       "expected state = \"Playing\", got \"Home\""},
      {"until state Win 0.5\n", 1, "did not hold"},
  };
  for (const Case& c : cases) {
    const Outcome run = Run(c.script);
    EXPECT_EQ(run.code, c.code) << c.script << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  EXPECT_EQ(Run("", "--bogus").code, 2);
}

struct CourtScript {
  const char* name;
  const char* script;
};

class HeadlessCourtScript : public HeadlessScriptTest,
                            public testing::WithParamInterface<CourtScript> {};

// A run on the shipped first map, steered with drags as a player would.
TEST_P(HeadlessCourtScript, RunsAsExpected) {
  const std::string play = "until state Home 5\ntap bPlay\nuntil state Playing 5\n";
  const Outcome run = Run(play + GetParam().script);
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

INSTANTIATE_TEST_SUITE_P(Court, HeadlessCourtScript,
                         testing::Values(CourtScript{"PlayerRunsDownTheCourt", R"(
expect player.position.2 < -4
expect player.speed 5
wait 2
expect player.position.2 > 3
expect ball.held true
expect player.life 3
)"},
                                         CourtScript{"DragRightMovesRight", R"(
drag 600 0 0.3
wait 1
expect player.t > 1.79
expect player.t < 1.81
expect player.position.0 > 1.7
)"},
                                         CourtScript{"SteeringOffTheSideLoses", R"(
drag 2000 0 0.5
until state Lose 3
until screen MenuLose 1
expect player.life 0
expect player.flags.CanMove false
expect ball.held false
)"},
                                         CourtScript{"SteeringClearOfTheObstaclesKeepsEveryLife",
                                                     R"(
drag -1333 0 0.5
wait 15
expect state Playing
expect player.life 3
expect player.position.2 > 60
)"},
                                         CourtScript{"RunningIntoAnObstacleCostsALife", R"(
wait 4
expect player.life 2
expect sounds.0 "DefeatMan1"
dump
expect sounds []
)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 1 through the HUD: steer clear of the cones to the scoring zone and press the shot.
const std::string kToTheShot = R"(until state Home 5
tap bPlay
until state Playing 5
drag -400 0 0.3
until button BAbilityShootBasket 30
tap BAbilityShootBasket
until value gauge.isPlaying true 2
expect timeScale 0.02
expect hud.groups.basic1 false
expect hud.back false
)";

TEST_F(HeadlessScriptTest, TheHudShowsTheStartingMovesAndTheirGroups) {
  const Outcome run = Run(R"(until state Home 5
tap bPlay
until state Playing 5
wait 0.5
expect abilities.1.type ReverseDribble
expect abilities.1.unlocked true
expect abilities.1.ready true
expect abilities.1.button.shown true
expect abilities.1.button.icon AbilityReverseDribble
expect abilities.0.unlocked false
expect abilities.0.button.shown false
expect abilities.2.unlocked true
expect hud.groups.basic1 true
expect hud.groups.shoot false
expect hud.back true
expect hud.skip true
expect gauge.isPlaying false
tap BAbilityReverseDribble
expect abilities.1.ready false
expect player.flags.IsDribbling true
tap bBack
until state Home 2
)");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

TEST_F(HeadlessScriptTest, ALooseStopLosesAndRetryGivesTheSameMap) {
  const Outcome run = Run(kToTheShot + R"(until value gauge.quality Loose 5
tap bShoot
wait 0.1
expect gauge.lastQuality Loose
expect player.life 0
expect timeScale 1
wait 0.6
expect state Playing
until state Lose 1
tap bRetry
until state Home 2
expect map.name Map0
expect level 1
)");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

TEST_F(HeadlessScriptTest, SkippingWhileTheNeedleSwingsWinsAtNormalSpeed) {
  const Outcome run = Run(kToTheShot + R"(advert reward
tap bSkip
until state Win 3
expect timeScale 1
expect gauge.isPlaying false
until button bNext 4
tap bNext
until state Home 2
expect level 2
)");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

// The back button is the only way out of a running level, whatever its kind.
TEST_F(HeadlessScriptTest, BackLeavesEveryKindOfLevel) {
  const std::pair<int, const char*> levels[] = {
      {3, "Defense"}, {4, "FreeThrow"}, {5, "Versus"}, {7, "Boss"}};
  for (const auto& [level, kind] : levels) {
    {
      auto prepared = engine::KeyValueStore::Open(store());
      prepared->SetInt("LEVEL1", level);
      prepared->Save();
    }
    const Outcome run = Run(std::string(R"(until state Home 5
tap bPlay
until state Playing 5
wait 0.5
expect map.kind )") + kind + R"(
expect hud.back true
tap bBack
until state Home 2
expect level )" + std::to_string(level) +
                            "\n");
    EXPECT_EQ(run.code, 0) << kind << run.err << run.out;
  }
}

TEST_F(HeadlessScriptTest, UntilValueWaitsForADumpedValueOrFails) {
  const Outcome held = Run("until value state Home 5\nuntil value level 1 0.1\n");
  EXPECT_EQ(held.code, 0) << held.err;
  const Outcome missed = Run("until value gauge.isPlaying true 0.3\n");
  EXPECT_EQ(missed.code, 1);
  EXPECT_NE(missed.err.find("'gauge.isPlaying = true' did not hold within 0.3 s"),
            std::string::npos)
      << missed.err;
  EXPECT_EQ(Run("until value gauge.isPlaying\n").code, 2);
}

}  // namespace

namespace {

// The first map's chasers sit on the right: a drag there runs into one, then into a cone,
// then the first chaser catches up with the player held up behind the cone.
INSTANTIATE_TEST_SUITE_P(Opponents, HeadlessCourtScript,
                         testing::Values(CourtScript{"RunningIntoTheChasersLosesEveryLife", R"(
expect tutorial.shown true
expect opponents.0.kind Dribble
expect opponents.0.canMove false
drag 833 0 0.3
expect tutorial.shown false
wait 3
expect player.life 3
expect opponents.0.canMove true
wait 3
expect player.life 2
wait 5
expect player.life 1
until state Lose 10
expect player.life 0
until screen MenuLose 2
tap bRetry
until state Home 5
expect map.name Map0
expect player.life 3
expect opponents.0.canMove false
expect opponents.0.position.2 22
)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first defence (level 3): the attacker runs at the goal behind the player. Left alone it
// reaches the goal zone; met on its way it loses the ball and the player runs on with it.
TEST_F(HeadlessScriptTest, OnADefenseLevelTheAttackerScoresUnlessThePlayerStealsTheBall) {
  const std::string play = R"(
until state Home 5
expect map.kind Defense
expect opponents.0.kind Attack
expect opponents.0.tag Untagged
tap bPlay
until state Playing 5
expect opponents.0.canMove true
)";
  const char* const scripts[] = {R"(
wait 5
expect state Playing
expect opponents.0.position.2 < 10
until state Lose 10
expect player.life 3
expect opponents.0.position.2 < -10
expect opponents.0.down false
until screen MenuLose 2
)",
                                 R"(
drag -800 0 0.3
wait 8
expect state Playing
expect sounds.0 NiceTiming
expect player.speed 5
expect player.life 3
wait 5
expect state Playing
expect player.position.2 > 20
)"};
  for (const char* script : scripts) {
    {
      auto prepared = engine::KeyValueStore::Open(store());
      prepared->DeleteAll();
      prepared->SetInt("LEVEL1", 3);
      prepared->Save();
    }
    const Outcome run = Run(play + script);
    EXPECT_EQ(run.code, 0) << script << run.err << run.out;
  }
}

// The shot leaves the hand on an event of the figure's "Shoot" clip: the scene's player needs
// the animated figure for a level to be won by shooting.
bool ShippedPlayerIsAnimated() {
  std::ifstream file(std::string(HOOPS_ASSET_DIR) + "/Scenes/Main.json");
  const nlohmann::json scene = nlohmann::json::parse(file);
  for (const auto& root : scene["objects"]) {
    if (root.value("name", "") != "Game") continue;
    for (const auto& child : root.value("children", nlohmann::json::array()))
      if (child.value("name", "") == "Player") return child.contains("template");
  }
  return false;
}

TEST_F(HeadlessScriptTest, LevelOneIsWonThroughTheHud) {
  if (!ShippedPlayerIsAnimated()) GTEST_SKIP() << "the scene's player has no animated figure yet";
  const Outcome run = Run(kToTheShot + R"(until value gauge.quality Perfect 5
tap bShoot
wait 0.1
expect gauge.lastQuality Perfect
expect timeScale 1
until state Win 10
expect level 2
expect store.LEVEL1 2
until button bNext 4
tap bNext
until state Home 2
expect map.name Map1
)");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

// The third level defends: meet the attacker to steal its ball, run wide of the blocker and
// score. The developer keys win the first two levels.
TEST_F(HeadlessScriptTest, ADefenseLevelIsWonByStealingAndScoring) {
  if (!ShippedPlayerIsAnimated()) GTEST_SKIP() << "the scene's player has no animated figure yet";
  std::string script = "until state Home 5\n";
  for (int level = 1; level <= 2; ++level)
    script +=
        "tap bPlay\nuntil state Playing 5\nkey w\nuntil button bNext 5\ntap bNext\n"
        "until state Home 5\n";
  const Outcome run = Run(script + R"(expect map.kind Defense
tap bPlay
until state Playing 5
expect hud.groups.abilities false
drag 667 0 0.3
until value player.speed 5 12
expect hud.groups.abilities true
expect player.flags.IsDribbling true
drag -2000 0 0.4
until button BAbilityShootBasket 20
tap BAbilityShootBasket
until value gauge.isPlaying true 2
until value gauge.quality Perfect 5
tap bShoot
until state Win 10
expect level 4
)",
                          "--dev");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

}  // namespace
