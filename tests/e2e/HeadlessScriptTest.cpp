#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
  const Outcome run =
      Run("until state Home 5\nexpect level 3\nexpect map.name Map2\nexpect texts.MenuHome.1 LEVEL "
          "3\n");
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

std::vector<nlohmann::json> Dumps(const std::string& out) {
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') dumps.push_back(nlohmann::json::parse(line));
  return dumps;
}

TEST_F(HeadlessScriptTest, FocusLostStopsTheClockAndFocusGainedResumesIt) {
  const Outcome run = Run(R"(
until state Home 5
tap bPlay
until state Playing 5
focus lost
dump
wait 3
dump
focus gained
wait 1
dump
)");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<nlohmann::json> dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 3u) << run.out;
  EXPECT_EQ(dumps[0]["focused"], false);
  EXPECT_EQ(dumps[1]["time"], dumps[0]["time"]);
  EXPECT_EQ(dumps[1]["realTime"], dumps[0]["realTime"]);
  EXPECT_EQ(dumps[2]["focused"], true);
  EXPECT_NEAR(dumps[2]["time"].get<double>() - dumps[1]["time"].get<double>(), 1.0, 0.02);
  EXPECT_NEAR(dumps[2]["realTime"].get<double>() - dumps[1]["realTime"].get<double>(), 1.0, 0.02);
}

// The advert waits in the queue: nothing may show before a level has been played, and once
// one has, the next interstitial waits for the interval from launch.
TEST_F(HeadlessScriptTest, FirstPlayOnAFreshStoreReachesPlayingWithNoAdvert) {
  const Outcome run = Run(R"(
until state Home 5
advert reward
tap bPlay
expect state Playing
key w
tap bNext
expect state Home
wait 30
tap bPlay
expect state Home
until state Playing 3
)",
                          "--dev");
  EXPECT_EQ(run.code, 0) << run.err;
}

TEST_F(HeadlessScriptTest, EscapeClosesTheSettingsPanelAndDoesNothingOnHome) {
  const Outcome run = Run(R"(
until state Home 5
tap bSetting
expect texts.SettingsPanel.0 SETTINGS
key escape
expect texts.SettingsPanel null
expect state Home
key escape
expect state Home
expect screens.0 MenuHome
tap bSkin
expect state Skin
key escape
expect state Home
)");
  EXPECT_EQ(run.code, 0) << run.err;
}

TEST_F(HeadlessScriptTest, TextsShowWhatThePlayerReadsByScreen) {
  const Outcome run = Run("until state Home 5\ntap bSetting\ndump\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<nlohmann::json> dumps = Dumps(run.out);
  ASSERT_EQ(dumps.size(), 1u) << run.out;
  const nlohmann::json& texts = dumps[0]["texts"];
  EXPECT_EQ(texts["SettingsPanel"],
            nlohmann::json({"SETTINGS", "SOUND: ON", "MUSIC: ON", "CLOSE"}));
  ASSERT_TRUE(texts.contains("MenuHome")) << texts;
  EXPECT_EQ(texts["MenuHome"][0], "HOOPS RUN");
  EXPECT_FALSE(texts.contains("AdvertCard")) << texts;  // hidden, so not read
}

// The demo plays in the open but keeps its hands off the player's progress.
TEST(AutoplayDemo, ReportsEverySecondAndSavesNothingUnlessAskedTo) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "hoops-e2e-autoplay";
  std::filesystem::remove_all(data);
  const std::string command =
      "XDG_DATA_HOME=" + data.string() + " " + std::string(HOOPS_EXE) + " --autoplay 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << out;
  EXPECT_NE(out.find("  5s  Playing  level 1  lives -  distance"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(data)) << "the demo wrote under " << data;
  std::filesystem::remove_all(data);
}

}  // namespace
