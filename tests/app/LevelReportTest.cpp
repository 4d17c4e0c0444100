#include "app/LevelReport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/PlayerState.h"

namespace {

using app::LevelReport;
using nlohmann::json;

// A runner still going at the watchdog's limit: the line says stuck and how the player stood,
// and the summary counts it apart from the losses.
TEST(LevelReportTest, AStuckLevelIsReportedWithThePlayersStateAndCountedApart) {
  const json dump = {
      {"state", "Playing"},
      {"timeScale", 1.0},
      {"player",
       {{"position", {0.0, -2300.5, 444.25}},
        {"forward", {0.0, 0.0, 1.0}},
        {"t", -3.9},
        {"life", 3},
        {"speed", 5.0},
        {"flags", {{"CanMove", true}, {"IsScoring", false}, {"IsDribbling", true}}}}},
      {"ball", {{"shown", true}, {"parent", "Game/Player/Hand"}}}};
  std::ostringstream out;
  LevelReport report(out);
  LevelReport::Level stuck;
  stuck.level = 1;
  stuck.map = "Map0";
  stuck.kind = "Default";
  stuck.result = "stuck";
  stuck.seconds = 90;
  stuck.lives = 3;
  stuck.state = app::PlayerState::Describe(dump);
  report.Add(stuck);
  LevelReport::Level lost = stuck;
  lost.result = "lost";
  lost.state.clear();
  report.Add(lost);
  report.PrintSummary(1, 1);
  EXPECT_EQ(out.str(),
            "level   1  Map0      Default   stuck      90.0 s  lives 3  abilities -  shot -  "
            "state Playing timeScale 1.00 player 0.00,-2300.50,444.25 forward 0.00,0.00,1.00 "
            "t -3.90 life 3 speed 5.00 flags CanMove,IsDribbling ball Game/Player/Hand\n"
            "level   1  Map0      Default   lost       90.0 s  lives 3  abilities -  shot -\n"
            "autoplay: 2 levels played from level 1: 0 won, 0 skipped, 1 stuck, 1 lost; 180 s of "
            "play; shots none; stored level now 1\n");
  EXPECT_EQ(report.stuck(), 1);
}

// Before a level is built there is no player to describe.
TEST(LevelReportTest, AStateWithNoPlayerSaysSo) {
  EXPECT_EQ(
      app::PlayerState::Describe({{"state", "Home"}, {"timeScale", 0.0}, {"player", nullptr}}),
      "state Home timeScale 0.00 player none");
}

}  // namespace
