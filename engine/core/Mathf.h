#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Scalar and rotation helpers that game code shares, so no behaviour writes its own.
// Angles are in degrees.
class Mathf {
 public:
  static float Clamp01(float value);
  // t clamped to [0, 1].
  static float Lerp(float a, float b, float t);
  static glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
  static float LerpUnclamped(float a, float b, float t);
  static glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
  // Where t lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
  // Moves by at most maxDelta toward the target, never past it.
  static float MoveTowards(float current, float target, float maxDelta);
  static glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);
  // The shortest signed difference target - current, in [-180, 180].
  static float DeltaAngle(float current, float target);
  // Lerp along the shortest way round; t clamped to [0, 1].
  static float LerpAngle(float a, float b, float t);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // value wrapped into [0, length); 0 for a length <= 0.
  static float Repeat(float value, float length);
  // Goes 0 -> length -> 0 as value grows.
  static float PingPong(float value, float length);
  // A critically damped spring toward target that reaches it in about smoothTime; velocity
  // is the caller's state between calls. Never overshoots the target.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float deltaTime, float maxSpeed = 1e30f);
  static glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target,
                              glm::vec3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = 1e30f);
  // Spherical interpolation with t clamped to [0, 1]: a step of "rate x frame time" on a long
  // frame lands on the target instead of passing it.
  static glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
  // Turns by at most maxDegrees toward the target.
  static glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
  // The angle between two rotations, in [0, 180].
  static float Angle(const glm::quat& a, const glm::quat& b);
};

}  // namespace engine
