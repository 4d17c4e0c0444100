/*
 * Carries a rigid body's speeds, forces and impulses to its Bullet body while it has one.
 * Velocities set without a body are held and handed over on enable, whereas forces and impulses
 * are dropped. Impulses given to a body about to turn dynamic are summed until BulletBody applies
 * them.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletMath.h"
#include "engine/physics/detail/BulletWorld.h"

namespace engine {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
  if (world_) world_->RemoveRigidbody(*this);
}

void Rigidbody::Reflect(TypeBuilder<Rigidbody>& t) {
  t.Field("mass", &Rigidbody::mass)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("freezeRotationX", &Rigidbody::freezeRotationX)
      .Field("freezeRotationY", &Rigidbody::freezeRotationY)
      .Field("freezeRotationZ", &Rigidbody::freezeRotationZ);
}

void Rigidbody::OnEnable() {
  world_ = &PhysicsWorld::Of(gameObject().scene()->engine()).bullet();
  // Comes before the setters, which write only to the pending fields while there is no body.
  world_->AddRigidbody(*this);
  SetVelocity(pendingVelocity_);
  SetAngularVelocity(pendingAngularVelocity_);
  pendingVelocity_ = pendingAngularVelocity_ = glm::vec3(0);
}

void Rigidbody::OnDisable() {
  if (world_) world_->RemoveRigidbody(*this);
  world_ = nullptr;
}

glm::vec3 Rigidbody::velocity() const {
  if (!body_) return pendingVelocity_;
  // A body outside Bullet's world may owe its velocity, which is worked out from its last two
  // poses before it is read.
  body_->SettleVelocity();
  return ToGlm(body_->body().getLinearVelocity());
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
  if (!body_) {
    pendingVelocity_ = velocity;
    return;
  }
  body_->SettleVelocity();  // the spin its moves imply stays
  body_->body().setLinearVelocity(ToBullet(velocity));
  body_->body().activate();
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (!body_) return pendingAngularVelocity_;
  body_->SettleVelocity();
  return ToGlm(body_->body().getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
  if (!body_) {
    pendingAngularVelocity_ = angularVelocity;
    return;
  }
  // Settled first, or a later settling would replace this spin with the one its poses imply.
  body_->SettleVelocity();
  body_->body().setAngularVelocity(ToBullet(angularVelocity));
  body_->body().activate();
}

void Rigidbody::AddForce(const glm::vec3& force) {
  if (!body_) return;
  body_->body().applyCentralForce(ToBullet(force));
  body_->body().activate();
}

// True from the moment isKinematic is cleared until a step changes the mode. It reads body_, so
// callers check that first.
bool Rigidbody::AwaitsDynamic() const {
  return !isKinematic && body_->mode() != BulletBody::Mode::Dynamic;
}

void Rigidbody::AddImpulse(const glm::vec3& impulse) {
  if (!body_) return;
  if (AwaitsDynamic()) {
    pendingImpulse_ += impulse;
    return;
  }
  body_->body().applyCentralImpulse(ToBullet(impulse));
  body_->body().activate();
}

void Rigidbody::AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& worldPoint) {
  if (!body_) return;
  btRigidBody& body = body_->body();
  if (AwaitsDynamic()) {
    pendingImpulse_ += impulse;
    // The lever arm crossed with the impulse: (0, 0, 2) applied one unit along x from the centre
    // gives (0, -2, 0).
    pendingTorqueImpulse_ +=
        glm::cross(worldPoint - ToGlm(body.getCenterOfMassPosition()), impulse);
    return;
  }
  body.applyImpulse(ToBullet(impulse), ToBullet(worldPoint) - body.getCenterOfMassPosition());
  body.activate();
}

void Rigidbody::Sleep() {
  if (!body_) return;
  btRigidBody& body = body_->body();
  body.setLinearVelocity(btVector3(0, 0, 0));
  body.setAngularVelocity(btVector3(0, 0, 0));
  // Bullet does not let this call override DISABLE_DEACTIVATION, so a kinematic body stays awake.
  body.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (body_) body_->body().activate(true);
}

bool Rigidbody::IsSleeping() const {
  return body_ && body_->body().getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
