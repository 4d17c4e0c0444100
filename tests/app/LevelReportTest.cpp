#include <gtest/gtest.h>

#include "app/LevelReport.h"

namespace {

TEST(LevelReportTest, ALineKeepsItsColumnsAndIsNeverCutShort) {
  app::LevelReport::Level level;
  level.level = 2;
  level.map = "Map1";
  level.kind = "Default";
  level.result = "won";
  level.seconds = 16.8;
  level.lives = 2;
  level.abilities = {{"ReverseDribble", 3}, {"ShootBasket", 1}};
  level.shot = "Perfect";
  EXPECT_EQ(app::LevelReport::Line(level),
            "level   2  Map1      Default   won        16.8 s  lives 2  abilities "
            "ReverseDribblex3,ShootBasket  shot Perfect");

  // A long run presses every move: the line still ends with the grade of the last shot.
  for (int i = 0; i < 40; ++i) level.abilities["Ability" + std::to_string(i)] = 12;
  const std::string line = app::LevelReport::Line(level);
  EXPECT_GT(line.size(), 320u);
  EXPECT_NE(line.find("Ability39x12"), std::string::npos);
  EXPECT_EQ(line.substr(line.size() - 12), "shot Perfect");
}

}  // namespace
