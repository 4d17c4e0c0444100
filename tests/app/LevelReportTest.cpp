#include "app/LevelReport.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/PlayerState.h"

namespace {

using app::GameView;
using app::LevelReport;

// A runner still going at the watchdog's limit: the line says stuck and how the player stood,
// and the summary counts it apart from the losses.
TEST(LevelReportTest, AStuckLevelIsReportedWithThePlayersStateAndCountedApart) {
  GameView view;
  view.state = game::Game::States::Playing;
  view.timeScale = 1;
  GameView::Player& player = view.player.emplace();
  player.position = {0, -2300.5f, 444.25f};
  player.forward = {0, 0, 1};
  player.t = -3.9f;
  player.life = 3;
  player.speed = 5;
  player.flags[0] = {"CanMove", true};
  player.flags[1] = {"IsDribbling", true};
  player.flags[2] = {"IsScoring", false};
  player.flagCount = 3;
  view.ball.present = true;
  view.ball.shown = true;
  view.ball.hasParent = true;
  view.ball.parent = "Game/Player/Hand";
  std::ostringstream out;
  LevelReport report(out);
  LevelReport::Level stuck;
  stuck.level = 1;
  stuck.map = "Map0";
  stuck.kind = "Default";
  stuck.result = "stuck";
  stuck.seconds = 90;
  stuck.lives = 3;
  stuck.state = app::PlayerState::Describe(view);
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
  GameView home;
  home.state = game::Game::States::Home;
  EXPECT_EQ(app::PlayerState::Describe(home), "state Home timeScale 0.00 player none");
}

TEST(LevelReportTest, ALineKeepsItsColumnsAndIsNeverCutShort) {
  LevelReport::Level level;
  level.level = 2;
  level.map = "Map1";
  level.kind = "Default";
  level.result = "won";
  level.seconds = 16.8;
  level.lives = 2;
  level.abilities = {{"ReverseDribble", 3}, {"ShootBasket", 1}};
  level.shot = "Perfect";
  EXPECT_EQ(LevelReport::Line(level),
            "level   2  Map1      Default   won        16.8 s  lives 2  abilities "
            "ReverseDribblex3,ShootBasket  shot Perfect");

  // A long run presses every move: the line still ends with the grade of the last shot.
  for (int i = 0; i < 40; ++i) level.abilities["Ability" + std::to_string(i)] = 12;
  const std::string line = LevelReport::Line(level);
  EXPECT_GT(line.size(), 320u);
  EXPECT_NE(line.find("Ability39x12"), std::string::npos);
  EXPECT_EQ(line.substr(line.size() - 12), "shot Perfect");
}

}  // namespace
