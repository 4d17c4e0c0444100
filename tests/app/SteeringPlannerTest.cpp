/*
 * Checks the x the planner steers for, given a snapshot of the court. Each test starts from a
 * court where only the player's place is set, then fills in just the fields its rule needs,
 * leaving the others at their defaults.
 */
#include "app/SteeringPlanner.h"

#include <gtest/gtest.h>

namespace {

using app::SteeringPlanner;

SteeringPlanner::Court RunningAt(float x, float z = 0) {
  SteeringPlanner::Court court;
  court.player = {x, z};
  return court;
}

TEST(SteeringPlannerTest, AnOpenCourtKeepsTheLine) {
  EXPECT_FLOAT_EQ(SteeringPlanner::GoalX(RunningAt(1.5f)), 1.5f);
}

TEST(SteeringPlannerTest, AHazardAheadOnTheLineIsPassedWide) {
  SteeringPlanner::Court court = RunningAt(0);
  // Clearing 2.4 either side of x 0.2 means going to -2.2 or 2.6; from 0 the left way is shorter
  // by 0.4.
  court.hazards.push_back({{0.2f, 6}, 2.4f});
  const float goal = SteeringPlanner::GoalX(court);
  EXPECT_GE(std::abs(goal - 0.2f), 2.4f) << goal;
  EXPECT_LT(goal, 0) << "the near side is the shorter way round";
}

// Behind the player, beyond sight ahead, or ahead but faced away from: none of them counts.
TEST(SteeringPlannerTest, OnlyWhatLiesAheadWithinSightCounts) {
  const struct {
    float hazardZ;
    float facing;
  } ignored[] = {{-3, 1}, {SteeringPlanner::kLookAhead + 1, 1}, {6, -1}};
  for (const auto& c : ignored) {
    SteeringPlanner::Court court = RunningAt(0, 0);
    court.facing = c.facing;
    court.hazards.push_back({{0, c.hazardZ}, 2.4f});
    EXPECT_FLOAT_EQ(SteeringPlanner::GoalX(court), 0) << c.hazardZ << " facing " << c.facing;
  }
}

TEST(SteeringPlannerTest, ACarriersLinePullsAcrossTheCourt) {
  SteeringPlanner::Court court = RunningAt(-3);
  court.goalX = 2.0f;
  court.goalPull = 0.3f;
  EXPECT_FLOAT_EQ(SteeringPlanner::GoalX(court), 2.0f);
}

// Two gaps as good as each other: the plan already taken is kept, whichever it was.
TEST(SteeringPlannerTest, ATieKeepsThePlanAlreadyTaken) {
  for (const float side : {-1.0f, 1.0f}) {
    SteeringPlanner::Court court = RunningAt(0);
    // Straight ahead of the player, so both ways round are 2.4 long and only lastChoice can settle
    // the side.
    court.hazards.push_back({{0, 5}, 2.4f});
    court.lastChoice = side * 3;
    EXPECT_GT(SteeringPlanner::GoalX(court) * side, 0) << side;
  }
}

TEST(SteeringPlannerTest, TheGoalStaysWithinTheCourtsEdge) {
  SteeringPlanner::Court court = RunningAt(4);
  court.edge = 3.6f;
  // The player at 4 and the goal at 6 both lie beyond the edge at 3.6, so neither keeping the line
  // nor following the goal would pass.
  court.goalX = 6.0f;
  EXPECT_FLOAT_EQ(SteeringPlanner::GoalX(court), 3.6f);
}

}  // namespace
