/*
 * Forwards static calls to the physics world of the current engine and keeps no state of its own.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Looked up on every call instead of cached, so a change of current engine takes effect at the
// next call. An engine must be current.
PhysicsWorld& World() {
  return PhysicsWorld::Of(Engine::Current());
}
}  // namespace

glm::vec3 Physics::gravity() {
  return World().gravity();
}
void Physics::SetGravity(const glm::vec3& gravity) {
  World().SetGravity(gravity);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  World().IgnoreCollision(a, b, ignore);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      RaycastHit& hit, bool hitTriggers) {
  return World().Raycast(origin, direction, maxDistance, hit, hitTriggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius,
                                              bool hitTriggers) {
  return World().OverlapSphere(center, radius, hitTriggers);
}

}  // namespace engine
