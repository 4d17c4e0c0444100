#include "app/SteeringPlanner.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

constexpr float kStep = 0.25f;
// A hazard this far behind the player (or further) is past.
constexpr float kBehind = -0.3f;
// Against a hazard's cost, what a unit of sideways travel costs.
constexpr float kTravelCost = 0.05f;
// Against changing its mind: a blocker that mirrors the player would otherwise swing the plan
// from one side of the court to the other.
constexpr float kChangeCost = 0.04f;

}  // namespace

float SteeringPlanner::Cost(const Court& court, float x) {
  float cost = kTravelCost * std::abs(x - court.player.x);
  if (court.goalX) cost += court.goalPull * std::abs(x - *court.goalX);
  if (court.lastChoice) cost += kChangeCost * std::abs(x - *court.lastChoice);
  for (const Hazard& hazard : court.hazards) {
    const float ahead = (hazard.at.y - court.player.y) * court.facing;
    // Nothing behind catches up: blockers only slide sideways and chasers are slower.
    if (ahead < kBehind || ahead > kLookAhead) continue;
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
