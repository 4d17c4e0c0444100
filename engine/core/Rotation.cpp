/*
 * Converts between Euler angles in degrees and quaternions, and builds look rotations. FromEuler
 * gets a cosine and sine per axis from HalfAngle and combines them in FromHalfAngles; ToEuler goes
 * back through a matrix and wraps each angle. No state is kept between calls.
 */
#include "engine/core/Rotation.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace engine {

glm::quat Rotation::FromEuler(const glm::vec3& degrees) {
  const glm::vec2 x = HalfAngle(degrees.x);
  const glm::vec2 y = HalfAngle(degrees.y);
  const glm::vec2 z = HalfAngle(degrees.z);
  return FromHalfAngles({x[0], y[0], z[0]}, {x[1], y[1], z[1]});
}

glm::vec2 Rotation::HalfAngle(float degrees) {
  const float half = glm::radians(degrees) * 0.5f;
  return {std::cos(half), std::sin(half)};
}

// yaw * pitch * roll from the half angles, without a matrix between; signed, as the matrix
// way was, so that its largest component is positive.
glm::quat Rotation::FromHalfAngles(const glm::vec3& cos, const glm::vec3& sin) {
  const float cx = cos.x, sx = sin.x;
  const float cy = cos.y, sy = sin.y;
  const float cz = cos.z, sz = sin.z;
  glm::quat q(cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
              cy * cx * sz - sy * sx * cz);
  float largest = q.w;
  for (const float component : {q.x, q.y, q.z})
    if (std::abs(component) > std::abs(largest)) largest = component;
  // q and -q are the same rotation, so only the representation changes: a yaw of 300 gives w =
  // -0.866, y = 0.5, stored as w = 0.866, y = -0.5.
  if (largest < 0) q = -q;
  return glm::normalize(q);
}

glm::vec3 Rotation::ToEuler(const glm::quat& rotation) {
  float yaw = 0, pitch = 0, roll = 0;
  glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), yaw, pitch, roll);
  return {WrapDegrees(glm::degrees(pitch)), WrapDegrees(glm::degrees(yaw)),
          WrapDegrees(glm::degrees(roll))};
}

float Rotation::WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input: -450 leaves -90, which becomes 270 here.
  if (wrapped < 0) wrapped += 360.0f;
  // Rounding can leave a value a hair under 360 or at -0.
  if (wrapped >= 359.9995f || std::abs(wrapped) < 0.0005f) wrapped = 0;
  return wrapped;
}

glm::quat Rotation::Look(const glm::vec3& forward, const glm::vec3& up) {
  const float length = glm::length(forward);
  if (length < 1e-6f || glm::length(up) < 1e-6f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 f = forward / length;
  const glm::vec3 u = glm::normalize(up);
  // With up along forward, the cross product vanishes and no sideways axis can be derived.
  if (glm::length(glm::cross(u, f)) < 1e-6f) return glm::quat(1, 0, 0, 0);
  return glm::normalize(glm::quatLookAtLH(f, u));
}

}  // namespace engine
