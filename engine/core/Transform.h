#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {

// Position, rotation and scale of a game object, local to its parent. Every object has one,
// first among its components. The world pose is cached: a write marks this transform and
// everything below it stale, and the next world read recomputes down from the first clean
// ancestor, so reading an unchanged pose costs a load.
class Transform final : public Component {
  ENGINE_COMPONENT(Transform, Component);

 public:
  const glm::vec3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    MarkStale();
  }
  const glm::quat& localRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = glm::normalize(rotation);
    MarkStale();
  }
  const glm::vec3& localScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    MarkStale();
  }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  glm::vec3 position() const { return glm::vec3(World().localToWorld[3]); }
  void SetPosition(const glm::vec3& position);
  glm::quat rotation() const { return World().rotation; }
  void SetRotation(const glm::quat& rotation);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const { return World().scale; }

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  Transform* parent() const { return parent_; }
  // Moves the object under `parent` (nullptr: to the scene roots), keeping its world pose
  // unless told otherwise.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform& GetChild(int index) const;
  Transform* Find(std::string_view path) const;

  glm::mat4 localToWorldMatrix() const { return World().localToWorld; }
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
  glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

  void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});
  void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
  void Rotate(const glm::vec3& eulerDegrees);  // about local axes

  struct WorldPose {
    glm::mat4 localToWorld{1};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1, 1, 1};
  };
  // The world pose of a transform with these local values under `above` (null: a scene
  // root), bit for bit what the transform itself would cache: physics rebuilds poses it only
  // recorded the local values of.
  static WorldPose Compose(const WorldPose* above, const glm::vec3& position,
                           const glm::quat& rotation, const glm::vec3& scale);

 private:
  friend class GameObject;

  const WorldPose& World() const {
    if (stale_) Recompute();
    return world_;
  }
  void Recompute() const;
  // A stale transform has only stale descendants, so marking can stop at one.
  void MarkStale() {
    if (!stale_) MarkTreeStale();
  }
  void MarkTreeStale();

  glm::vec3 localPosition_{0, 0, 0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1, 1, 1};
  // The parent object's transform, kept by the object as it changes parent: walks up the
  // tree are frequent and the object is one more cache line away.
  Transform* parent_ = nullptr;
  mutable WorldPose world_;
  mutable bool stale_ = true;
};

}  // namespace engine
