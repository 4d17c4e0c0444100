#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class btRigidBody;
class btTypedConstraint;

namespace engine {

template <class T>
class TypeBuilder;
class BulletWorld;

// Links the Rigidbody on its object to `connectedBody` (or to a fixed point of the world
// when empty) at `anchor`. The link is made once both bodies are in the world, from their
// poses at that moment; linked bodies do not collide with each other.
class Joint : public Component {
  ENGINE_COMPONENT(Joint, Component);

 public:
  Ref<Rigidbody> connectedBody;
  glm::vec3 anchor{0, 0, 0};  // in this object's space
  glm::vec3 axis{1, 0, 0};    // in this object's space

  ~Joint() override;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  template <class T>
  static void ReflectJoint(TypeBuilder<T>& t) {
    t.Field("connectedBody", &T::connectedBody).Field("anchor", &T::anchor).Field("axis", &T::axis);
  }

 private:
  friend class BulletWorld;
  // The constraint between `self` and `connected` (null: the world), made from their poses now.
  virtual std::unique_ptr<btTypedConstraint> CreateConstraint(btRigidBody& self,
                                                              btRigidBody* connected) const = 0;
  BulletWorld* world_ = nullptr;
};

}  // namespace engine
