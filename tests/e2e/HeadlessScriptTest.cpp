#include <gtest/gtest.h>

#include <sys/wait.h>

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
    dir_ =
        std::filesystem::temp_directory_path() /
        ("hoops-e2e-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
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

TEST_F(HeadlessScriptTest, EachLaunchDrawsFromItsOwnSeedAndTheDumpedSeedReplaysIt) {
  {
    auto prepared = engine::KeyValueStore::Open(store());
    prepared->SetInt("LEVEL1", 20);  // past the catalogue: the map is drawn
    prepared->Save();
  }
  const std::string script = "until state Home 5\ndump\n";
  auto dumped = [&](const std::string& flags) {
    const Outcome run = Run(script, flags);
    EXPECT_EQ(run.code, 0) << run.err;
    return nlohmann::json::parse(run.out, nullptr, false);
  };
  const nlohmann::json first = dumped("");
  const nlohmann::json second = dumped("");
  ASSERT_TRUE(first.contains("seed")) << first;
  EXPECT_NE(first["seed"], second["seed"]);

  const nlohmann::json replay = dumped("--seed " + first["seed"].dump());
  EXPECT_EQ(replay["seed"], first["seed"]);
  EXPECT_EQ(replay["map"], first["map"]);
  EXPECT_EQ(dumped("--seed 7")["seed"], 7);
}

TEST_F(HeadlessScriptTest, DeveloperKeysEndTheLevelOnlyWhenAskedFor) {
  const std::string play = "until state Home 5\ntap bPlay\nuntil state Playing 5\n";
  EXPECT_EQ(Run(play + "key L\nexpect state Lose\n", "--dev").code, 0);
  EXPECT_EQ(Run(play + "key w\nexpect state Win\nexpect level 2\n", "--dev").code, 0);
  // Level 2 now: its bonus offer stands in for the play button.
  const Outcome shipped =
      Run("until state Home 5\ntap bNoThanks\nuntil state Playing 5\nkey w\nkey l\nexpect state "
          "Playing\n");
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

}  // namespace
