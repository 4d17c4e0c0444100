#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace app {

// Where the autoplay bot steers: the sideways position on the court (world x) that keeps
// clear of what is ahead, or that meets a ball carrier to steal from.
class SteeringPlanner {
 public:
  // Something to keep clear of: a standing opponent or an obstacle, on the court floor (x, z).
  struct Hazard {
    glm::vec2 at;
    float clearance;  // how far to the side passing it is safe
  };
  struct Court {
    glm::vec2 player;  // x, z
    float facing = 1;  // +1 when running toward growing z, -1 the other way
    std::vector<Hazard> hazards;
    std::optional<float> goalX;       // where to be by the end (the hoop's line, a carrier's)
    float goalPull = 0.1f;            // what each unit away from it costs, against a hazard's 2
    std::optional<float> lastChoice;  // the previous answer: a plan is kept unless beaten
  };

  static constexpr float kEdge = 4.5f;        // the widest the bot steers either side
  static constexpr float kLookAhead = 22.0f;  // how far ahead it reads the court

  static float GoalX(const Court& court);

 private:
  static float Cost(const Court& court, float x);
};

}  // namespace app
