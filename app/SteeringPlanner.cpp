#include "app/SteeringPlanner.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr float kStep = 0.25f;
// Against a hazard's cost, what a unit of sideways travel and of distance from the goal cost.
constexpr float kTravelCost = 0.05f;
constexpr float kGoalCost = 0.08f;

}  // namespace

float SteeringPlanner::Cost(const Court& court, float x) {
  float cost = kTravelCost * std::abs(x - court.player.x);
  if (court.goalX) cost += kGoalCost * std::abs(x - *court.goalX);
  for (const Hazard& hazard : court.hazards) {
    const float ahead = (hazard.at.y - court.player.y) * court.facing;
    if (ahead < -1.0f || ahead > kLookAhead) continue;
    const float side = std::abs(x - hazard.at.x);
    if (side >= hazard.clearance) continue;
    // Near hazards matter most: there is less time left to get round them.
    const float urgency = 1.0f / (1.0f + std::max(ahead, 0.0f) / 6.0f);
    cost += urgency * (1.0f - side / hazard.clearance) * 2.0f;
  }
  return cost;
}

float SteeringPlanner::GoalX(const Court& court) {
  float best = std::clamp(court.player.x, -kEdge, kEdge);
  float bestCost = Cost(court, best);
  for (float x = -kEdge; x <= kEdge + 1e-3f; x += kStep) {
    const float cost = Cost(court, x);
    if (cost < bestCost - 1e-4f) {
      best = x;
      bestCost = cost;
    }
  }
  return best;
}

}  // namespace app
