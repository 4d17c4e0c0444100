#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace game {

// The bones of a body that can fall loose, the player's and the opponents' alike: switched
// between animated and loose together, the hips and chest entries taking the knock-down push.
class RagdollBones {
 public:
  using Bones = std::vector<engine::Ref<engine::Collider>>;

  // Loose: each bone's collider on and its body under gravity; else the reverse. Entries 0
  // and 6 get the push (distance.x × 5, 30, distance.z × 30) at `at` either way: a kinematic
  // bone does not feel it, so it shows only as the body falls.
  static void Switch(const Bones& bones, bool loose, const glm::vec3& distance,
                     const glm::vec3& at);
  // Makes the bones' Bullet shapes now: a body first falls loose in play.
  static void Prepare(const Bones& bones);
};

}  // namespace game
