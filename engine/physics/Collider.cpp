/*
 * Puts a collider into its engine's Bullet world while it is enabled and takes it out on disable
 * or destruction, with the world pointer telling whether there is anything to undo.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
  if (world_) world_->RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  return body_ ? body_->rigidbody() : nullptr;
}

void Collider::OnEnable() {
  world_ = &PhysicsWorld::Of(gameObject().scene()->engine()).bullet();
  world_->AddCollider(*this);
}

void Collider::PrepareBody() {
  PhysicsWorld::Of(gameObject().scene()->engine()).bullet().Prepare(*this);
}

void Collider::OnDisable() {
  if (world_) world_->RemoveCollider(*this);
  // Cleared so that the destructor does not remove it again.
  world_ = nullptr;
}

}  // namespace engine
