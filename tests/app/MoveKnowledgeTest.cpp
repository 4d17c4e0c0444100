#include "app/MoveKnowledge.h"

#include <gtest/gtest.h>

namespace {

using app::MoveKnowledge;
using nlohmann::json;

json Hud(bool jumpShown) {
  return json::array({{{"type", "Jump"}, {"button", {{"shown", jumpShown}}}},
                      {{"type", "Shock"}, {"button", nullptr}}});
}

// A move is known once its button has been on screen for the learning time, counted over
// looks; the time between two looks far apart (the screens between levels) counts for nothing.
TEST(MoveKnowledgeTest, AMoveIsKnownOnceItsButtonHasBeenSeenLongEnough) {
  MoveKnowledge knowledge(1.0);
  double now = 0;
  for (; now < 0.9; now += 0.1) knowledge.Watch(Hud(true), now);
  EXPECT_FALSE(knowledge.Knows("Jump")) << "0.8 s seen";
  for (; now < 3.0; now += 0.1) knowledge.Watch(Hud(false), now);
  EXPECT_FALSE(knowledge.Knows("Jump")) << "a hidden button teaches nothing";
  knowledge.Watch(Hud(true), 60.0);
  EXPECT_FALSE(knowledge.Knows("Jump")) << "a gap is no look at the button";
  knowledge.Watch(Hud(true), 60.3);
  EXPECT_TRUE(knowledge.Knows("Jump"));
  EXPECT_FALSE(knowledge.Knows("Shock")) << "a move with no button is never seen";
}

TEST(MoveKnowledgeTest, WithNoLearningTimeEveryMoveIsKnown) {
  const MoveKnowledge expert(0);
  EXPECT_TRUE(expert.Knows("Shock"));
}

}  // namespace
