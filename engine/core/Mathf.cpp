/*
 * Interpolation, stepping and wrapping helpers for numbers, vectors, angles in degrees and
 * rotations. They keep no state; SmoothDamp instead updates a velocity that the caller must hold
 * between calls. The angle functions build on Repeat through DeltaAngle, and RotateTowards on
 * Angle and Slerp.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

float Mathf::Clamp01(float value) {
  return std::clamp(value, 0.0f, 1.0f);
}

float Mathf::Lerp(float a, float b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

glm::vec3 Mathf::Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

float Mathf::LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}

glm::vec3 Mathf::LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * t;
}

float Mathf::InverseLerp(float a, float b, float value) {
  // Avoids dividing by zero. A reversed range works: from 10 to 0, the value 7.5 gives 0.25.
  if (a == b) return 0;
  return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returns the target itself, so repeated steps end on it exactly instead of overshooting.
  if (std::abs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

glm::vec3 Mathf::MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
  const glm::vec3 delta = target - current;
  const float distance = glm::length(delta);
  if (distance <= maxDelta || distance == 0) return target;
  return current + delta / distance * maxDelta;
}

float Mathf::DeltaAngle(float current, float target) {
  // The shorter way round, above -180 and up to 180: from 350 to 10 gives 20, from 10 to 350 gives
  // 340 and then -20.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  // The result is not wrapped: from 350 towards 10 with a step of 30 it is 370.
  if (std::abs(delta) <= maxDelta) return current + delta;
  return current + std::copysign(maxDelta, delta);
}

float Mathf::Repeat(float value, float length) {
  // Written this way round so that a NaN length also returns 0.
  if (!(length > 0)) return 0;
  // Floor makes negatives wrap upwards: -30 with length 360 gives 330.
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can land exactly on length for a value just under a multiple of it.
  return wrapped >= length ? 0 : wrapped;
}

float Mathf::PingPong(float value, float length) {
  if (!(length > 0)) return 0;
  const float wrapped = Repeat(value, length * 2);
  // Rises to length and falls back: with length 3, the value 4 gives 2.
  return length - std::abs(wrapped - length);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime, float maxSpeed) {
  if (deltaTime <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A polynomial approximation of exp(-x), which keeps the damping stable for long frames.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  // Limits speed by pulling the goal nearer when the target is too far away.
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = goal + (change + temp) * decay;
  // The spring must not carry the value past the target.
  if ((target - current > 0) == (result > target)) {
    // Moving from 0 to 10, a result of 10.2 becomes 10, and the velocity is dropped so the next
    // call starts at rest.
    result = target;
    velocity = 0;
  }
  return result;
}

glm::vec3 Mathf::SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                            float smoothTime, float deltaTime, float maxSpeed) {
  glm::vec3 result;
  // Each axis is damped alone, so maxSpeed limits each component rather than the vector's length.
  for (int axis = 0; axis < 3; ++axis) {
    result[axis] =
        SmoothDamp(current[axis], target[axis], velocity[axis], smoothTime, deltaTime, maxSpeed);
  }
  return result;
}

glm::quat Mathf::Slerp(const glm::quat& a, const glm::quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float Mathf::Angle(const glm::quat& a, const glm::quat& b) {
  // A quaternion and its negative are the same rotation, hence the absolute value; the cap keeps
  // rounding from giving acos a value above 1, which would yield NaN.
  const float dot = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(dot));
}

glm::quat Mathf::RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle <= maxDegrees || angle == 0) return glm::normalize(to);
  // With 90 degrees to go and a limit of 30, this goes a third of the way.
  return Slerp(from, to, maxDegrees / angle);
}

}  // namespace engine
