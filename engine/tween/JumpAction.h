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

 private:
  float HopHeight(float t) const;

  Transform& transform_;
  JumpSettings settings_;
  glm::vec3 start_{0, 0, 0};
};

}  // namespace engine
