#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

template <class T>
class TypeBuilder;
class BulletBody;
class BulletWorld;

// A body the physics world moves. A dynamic body writes its world pose to its transform after
// each step (a transform moved by code teleports it); a kinematic one follows its transform.
// Its colliders are those on its object and on children without a Rigidbody of their own.
// Field changes apply at the next physics step.
class Rigidbody final : public Component {
  ENGINE_COMPONENT(Rigidbody, Component);

 public:
  float mass = 1;
  bool useGravity = true;
  bool isKinematic = false;
  // Speed decays as exp(-drag * seconds); spin as exp(-angularDrag * seconds).
  float drag = 0;
  float angularDrag = 0.05f;
  // Locks turning about these world axes.
  bool freezeRotationX = false;
  bool freezeRotationY = false;
  bool freezeRotationZ = false;

  // Out of line, where the Bullet side it keeps is known.
  Rigidbody();
  ~Rigidbody() override;
  static void Reflect(TypeBuilder<Rigidbody>& t);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  // Radians per second about world axes.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& angularVelocity);

  // A force for the next step.
  void AddForce(const glm::vec3& force);
  void AddImpulse(const glm::vec3& impulse);
  // An impulse applied at a world point: off the centre it also spins the body. Given to a
  // kinematic body just switched to dynamic, an impulse waits for the switch (next step).
  void AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& worldPoint);

  // Stops the body until something touches it or it is woken.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class BulletBody;
  BulletWorld* world_ = nullptr;
  BulletBody* body_ = nullptr;
  std::unique_ptr<BulletBody> keptBody_;  // out of the world, for the next time it enters
  // Kept while the body is out of the world, given to it when it enters.
  glm::vec3 pendingVelocity_{0, 0, 0};
  glm::vec3 pendingAngularVelocity_{0, 0, 0};
  // Impulses held until a pending switch from kinematic to dynamic applies.
  glm::vec3 pendingImpulse_{0, 0, 0};
  glm::vec3 pendingTorqueImpulse_{0, 0, 0};
  bool AwaitsDynamic() const;
};

}  // namespace engine
