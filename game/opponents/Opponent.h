#pragma once

#include <glm/vec3.hpp>

#include "game/core/VantorBehaviour.h"

namespace game {

// An opposing player. The court only knocks it down and stuns it; its own behaviour comes
// with the opponents.
class Opponent : public VantorBehaviour {
 public:
  // Falls (or gets up) pushed along `direction`, away from `from`.
  virtual void DoRagdoll(bool isRagdoll, const glm::vec3& direction, engine::Transform& from);
  virtual void Shock();
};

}  // namespace game
