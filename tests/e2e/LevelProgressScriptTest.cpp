#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"
#include "tests/e2e/AppRunSupport.h"

namespace {

using nlohmann::json;

class LevelProgressScriptTest : public app_test::AppRunTest {
 protected:
  // The dumped level progress on the home screen of `level`, once its bar has filled, and on
  // the win screen once the won level's segment has.
  std::vector<json> HomeAndWin(int level) {
    {
      auto prepared = engine::KeyValueStore::Open(store());
      prepared->SetInt("LEVEL1", level);
      prepared->Save();
    }
    const app_test::Outcome run = Run(R"(until state Home 5
wait 1.2
dump
tap bPlay|bNoThanks
until state Playing 5
wait 0.5
expect progress.visible false
key w
wait 1.2
dump
)",
                                      {"--dev", "--seed", "1"});
    EXPECT_EQ(run.code, 0) << run.err;
    std::vector<json> dumps;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
      if (!line.empty() && line[0] == '{') dumps.push_back(json::parse(line)["progress"]);
    EXPECT_EQ(dumps.size(), 2u) << run.out;
    dumps.resize(2);
    return dumps;
  }
};

// Level 7 is the second of its group: one segment done on the home screen, whose bar stands at
// 7 mod 5 of 5; the win fills the second segment. The group shows on the menus and leaves the
// court to the player while the level is played.
TEST_F(LevelProgressScriptTest, TheGroupAndTheHomeBarShowWhereTheLevelStands) {
  const std::vector<json> seen = HomeAndWin(7);
  const json& home = seen[0];
  EXPECT_EQ(home["visible"], true);
  EXPECT_EQ(home["bars"], json::parse("[1, 0, 0, 0, 0]"));
  EXPECT_EQ(home["points"], json::parse(R"(["filled", "default", "default", "default", "boss"])"));
  EXPECT_EQ(home["special"]["visible"], true);
  EXPECT_NEAR(home["special"]["fill"].get<double>(), 0.4, 1e-6);
  const json& won = seen[1];
  EXPECT_EQ(won["visible"], true);
  EXPECT_EQ(won["bars"], json::parse("[1, 1, 0, 0, 0]"));
  EXPECT_EQ(won["points"], json::parse(R"(["filled", "filled", "default", "default", "boss"])"));
}

// The special level itself: the home bar is hidden and empty, and winning it fills the last
// segment while its point keeps the boss icon.
TEST_F(LevelProgressScriptTest, OnTheSpecialLevelTheHomeBarHidesAndTheBossPointStays) {
  const std::vector<json> seen = HomeAndWin(5);
  EXPECT_EQ(seen[0]["special"], json::parse(R"({"visible": false, "fill": 0})"));
  EXPECT_EQ(seen[0]["bars"], json::parse("[1, 1, 1, 1, 0]"));
  EXPECT_EQ(seen[1]["bars"], json::parse("[1, 1, 1, 1, 1]"));
  EXPECT_EQ(seen[1]["points"], json::parse(R"(["filled", "filled", "filled", "filled", "boss"])"));
}

}  // namespace
