/*
 * Passes each physics call on to the BulletWorld it owns, and hooks itself into the engine's
 * physics phase when constructed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/detail/BulletWorld.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : world_(std::make_unique<BulletWorld>()) {
  // The step length is read from the clock at each run, so a change of the fixed step counts from
  // the next one. The handler holds this object and the engine without owning them, so both must
  // be alive whenever it runs.
  engine.SetPhaseHandler(Phase::Physics,
                         [this, &engine] { Step(engine.clock().activeFixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const {
  return world_->gravity();
}
void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  world_->SetGravity(gravity);
}
void PhysicsWorld::Step(float seconds) {
  world_->Step(seconds);
}

void PhysicsWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  world_->IgnoreCollision(a, b, ignore);
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, bool hitTriggers) const {
  return world_->Raycast(origin, direction, maxDistance, hit, hitTriggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   bool hitTriggers) const {
  return world_->OverlapSphere(center, radius, hitTriggers);
}

std::size_t PhysicsWorld::simulatedBodyCount() const {
  return world_->simulatedBodyCount();
}

std::size_t PhysicsWorld::simulatedJointCount() const {
  return world_->simulatedJointCount();
}

}  // namespace engine
