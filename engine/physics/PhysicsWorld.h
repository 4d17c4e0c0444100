#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/frame/Engine.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class BulletWorld;
class Collider;

// The physics of one engine. Each fixed step it steps once by the fixed step in force this
// frame: kinematic bodies and moved static colliders follow their transforms, dynamic bodies
// write theirs back, then trigger and collision callbacks run.
class PhysicsWorld final : public EngineService {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;

  static PhysicsWorld& Of(Engine& engine) { return engine.Service<PhysicsWorld>(); }

  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);

  // One step of `seconds` with its callbacks (the frame loop calls it).
  void Step(float seconds);

  // Lets two colliders in the world pass through each other, or collide again. Forgotten
  // when either leaves the world (disabled, deactivated, destroyed).
  void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  // The nearest collider along the ray within `maxDistance`.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
               RaycastHit& hit, bool hitTriggers = false) const;
  // Colliders touching the ball, each once.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                       bool hitTriggers = false) const;

  // Bodies and joints Bullet steps: a kinematic body without colliders (a ragdoll's bone
  // while its figure is animated) and the joints on it are left out.
  std::size_t simulatedBodyCount() const;
  std::size_t simulatedJointCount() const;

 private:
  // The Bullet side stays behind the components, so game code cannot reach it.
  friend class Collider;
  friend class Rigidbody;
  friend class Joint;
  BulletWorld& bullet() { return *world_; }

  std::unique_ptr<BulletWorld> world_;
};

}  // namespace engine
