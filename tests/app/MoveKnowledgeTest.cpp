#include "app/MoveKnowledge.h"

#include <gtest/gtest.h>

namespace {

using app::GameView;
using app::MoveKnowledge;
using Move = game::AbilityType;

app::ReusedList<GameView::Ability> Hud(bool jumpShown) {
  app::ReusedList<GameView::Ability> abilities;
  GameView::Ability& jump = abilities.Add();
  jump.type = Move::Jump;
  jump.button.emplace().shown = jumpShown;
  abilities.Add().type = Move::Shock;
  return abilities;
}

// A move is known once its button has been on screen for the learning time, counted over
// looks; the time between two looks far apart (the screens between levels) counts for nothing.
TEST(MoveKnowledgeTest, AMoveIsKnownOnceItsButtonHasBeenSeenLongEnough) {
  MoveKnowledge knowledge(1.0);
  double now = 0;
  for (; now < 0.9; now += 0.1) knowledge.Watch(Hud(true), now);
  EXPECT_FALSE(knowledge.Knows(Move::Jump)) << "0.8 s seen";
  for (; now < 3.0; now += 0.1) knowledge.Watch(Hud(false), now);
  EXPECT_FALSE(knowledge.Knows(Move::Jump)) << "a hidden button teaches nothing";
  knowledge.Watch(Hud(true), 60.0);
  EXPECT_FALSE(knowledge.Knows(Move::Jump)) << "a gap is no look at the button";
  knowledge.Watch(Hud(true), 60.3);
  EXPECT_TRUE(knowledge.Knows(Move::Jump));
  EXPECT_FALSE(knowledge.Knows(Move::Shock)) << "a move with no button is never seen";
}

TEST(MoveKnowledgeTest, WithNoLearningTimeEveryMoveIsKnown) {
  const MoveKnowledge expert(0);
  EXPECT_TRUE(expert.Knows(Move::Shock));
}

}  // namespace
