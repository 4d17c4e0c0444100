#pragma once

#include <glm/vec3.hpp>

#include "engine/tween/TweenAction.h"

namespace engine {

class Transform;

// How a jump moves: where it lands, how high each hop rises and how many hops it makes.
struct JumpSettings {
  glm::vec3 end{0, 0, 0};
  float power = 1;
  int jumps = 1;
  bool snapping = false;  // rounds every written position to whole units
  bool local = false;
};

// Moves a transform to the landing point while hopping: x and z (and the base height) move
// over the whole duration, each hop adds a rise and a fall shaped as out-quad halves.
class JumpAction final : public TweenAction {
 public:
  JumpAction(Transform& transform, const JumpSettings& settings);

  void Begin(bool relative) override;
  void Apply(float t) override;

  // The arc's point at `t` in [0, 1] from `start`, before snapping: what the tween writes, for
  // code that draws the arc ahead of the flight.
  static glm::vec3 PointAt(const glm::vec3& start, const JumpSettings& settings, float t);

 private:
  Transform& transform_;
  JumpSettings settings_;
  glm::vec3 start_{0, 0, 0};
};

}  // namespace engine
