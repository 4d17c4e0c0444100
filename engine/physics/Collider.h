#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/physics/ColliderGeometry.h"

namespace engine {

template <class T>
class TypeBuilder;
class BulletBody;
class BulletShape;
class BulletWorld;
class Rigidbody;

// A solid or trigger volume of its object. It moves with the nearest Rigidbody on its object
// or a parent; without one it is static (and still follows its transform when moved). Its
// size follows the transform's world scale. Field changes apply at the next physics step.
class Collider : public Component {
  ENGINE_COMPONENT(Collider, Component);

 public:
  glm::vec3 center{0, 0, 0};  // offset in the object's space
  bool isTrigger = false;     // reports overlaps instead of pushing back

  // Out of line, where the Bullet side it keeps is known.
  Collider();
  ~Collider() override;

  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // The solid at `worldScale` (absolute values).
  virtual ColliderGeometry Geometry(const glm::vec3& worldScale) const = 0;

  void OnEnable() override;
  void OnDisable() override;
  // Makes ahead the shape (and the body of its own, if it has one) a hidden collider takes
  // when first enabled, for one first shown in play.
  void PrepareBody();

 protected:
  template <class T>
  static void ReflectCollider(TypeBuilder<T>& t) {
    t.Field("center", &T::center).Field("isTrigger", &T::isTrigger);
  }

 private:
  friend class BulletBody;
  BulletWorld* world_ = nullptr;
  BulletBody* body_ = nullptr;
  // Kept out of the world for the next time it enters: its shape, and the body of its own
  // it had (static or a trigger).
  std::unique_ptr<BulletShape> keptShape_;
  std::unique_ptr<BulletBody> keptBody_;
};

}  // namespace engine
