/*
 * Derives world poses from local position, rotation and scale, combined with the parent's world
 * pose. Recompute caches the composed pose and clears the stale flag; MarkTreeStale sets the flag
 * and passes the marking on to the children. The world-space setters convert their value into the
 * parent's space and then go through the local setters, while a transform without a parent uses it
 * unchanged.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Scene.h"

namespace engine {

glm::vec3 Transform::localEulerAngles() const {
  return Rotation::ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
  SetLocalRotation(Rotation::FromEuler(degrees));
}

namespace {
// above · local for two affine matrices (bottom rows 0 0 0 1): the terms of a full product
// that multiply by those zeros add nothing, so the sums are the same, in the same order.
glm::mat4 AffineProduct(const glm::mat4& above, const glm::mat4& local) {
  glm::mat4 product;
  for (int axis = 0; axis < 3; ++axis)
    product[axis] =
        above[0] * local[axis][0] + above[1] * local[axis][1] + above[2] * local[axis][2];
  // The offset column has w = 1, so the parent's own offset is added; the axis columns have w = 0
  // and leave it out.
  product[3] = above[0] * local[3][0] + above[1] * local[3][1] + above[2] * local[3][2] + above[3];
  return product;
}
}  // namespace

Transform::WorldPose Transform::Compose(const WorldPose* above, const glm::vec3& position,
                                        const glm::quat& rotation, const glm::vec3& scale) {
  // translate · rotate · scale, written out: the rotation's columns scaled, then the offset
  glm::mat4 local = glm::mat4_cast(rotation);
  // Scaling the columns applies scale before rotation, along the object's own axes.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
  local[3] = glm::vec4(position, 1);
  if (!above) return {local, rotation, scale};
  // Normalizing keeps rounding errors from building up down a deep hierarchy. Scales multiply per
  // axis, so skew from a rotated child under an unevenly scaled parent shows only in the matrix.
  return {AffineProduct(above->localToWorld, local), glm::normalize(above->rotation * rotation),
          above->scale * scale};
}

void Transform::Recompute() const {
  const Transform* up = parent();
  world_ = Compose(up ? &up->World() : nullptr, localPosition_, localRotation_, localScale_);
  stale_ = false;
}

void Transform::MarkTreeStale() {
  stale_ = true;
  for (const auto& child : gameObject().children()) child->transform().MarkStale();
}

void Transform::SetPosition(const glm::vec3& position) {
  const Transform* up = parent();
  // Undoes the parent's offset, rotation and scale: under an unrotated parent at x = 10 with scale
  // 2, world x = 14 becomes local x = 2.
  SetLocalPosition(up ? up->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const glm::quat& rotation) {
  const Transform* up = parent();
  // World rotation is parent * local, so the parent's inverse must multiply from the left.
  SetLocalRotation(up ? glm::inverse(up->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const {
  return Rotation::ToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
  SetRotation(Rotation::FromEuler(degrees));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
  // Undoes rotation alone, so the vector keeps its length whatever the parents' scale.
  return glm::inverse(rotation()) * world;
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
  SetRotation(Rotation::Look(worldTarget - position(), worldUp));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
  // Multiplying on the right turns about the object's own axes; on the left it would turn about
  // the parent's.
  SetLocalRotation(localRotation_ * Rotation::FromEuler(eulerDegrees));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  // The world pose is copied before Reparent, because afterwards it would be derived from the new
  // parent.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  gameObject().Reparent(newParent ? &newParent->gameObject() : nullptr);
  if (!worldPositionStays) return;
  SetPosition(worldPosition);
  SetRotation(worldRotation);
  const glm::vec3 parentScale = newParent ? newParent->lossyScale() : glm::vec3(1);
  // Divides by the parent's size and restores its sign: world scale 6 under -2 gives 6 / 2 * -1 =
  // -3. The floor prevents division by zero, and the tiny offset makes the sign of a zero scale 1,
  // not 0.
  SetLocalScale(worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) *
                glm::sign(parentScale + glm::vec3(1e-12f)));
}

int Transform::childCount() const {
  return static_cast<int>(gameObject().children().size());
}

Transform& Transform::GetChild(int index) const {
  const auto& children = gameObject().children();
  if (index < 0 || index >= static_cast<int>(children.size()))
    throw std::out_of_range("child index " + std::to_string(index) + " of " + gameObject().name);
  return children[static_cast<std::size_t>(index)]->transform();
}

Transform* Transform::Find(std::string_view path) const {
  GameObject* found = gameObject().Find(path);
  return found ? &found->transform() : nullptr;
}

}  // namespace engine
