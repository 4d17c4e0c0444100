/*
 * Gives game code physics queries and settings through static functions, without an engine or
 * PhysicsWorld at hand.
 */
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// The current engine's physics world, from anywhere in game code.
class Physics {
 public:
  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& gravity);
  // The default arguments here repeat those in PhysicsWorld; keep them equal, or the same call
  // would differ between the two classes.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      RaycastHit& hit, bool hitTriggers = false);
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                              bool hitTriggers = false);
};

}  // namespace engine
