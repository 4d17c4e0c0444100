#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace engine {

enum class CurveInterpolation { Linear, Smooth, Step };

struct Keyframe {
  float time = 0;
  glm::vec3 value{0};
};

// Keyframes sorted by time; before the first key it holds the first value, after the last the
// last value. An axis two neighbouring keys share holds exactly that value between them, so a
// held pose never drifts by rounding.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation);

  glm::vec3 Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  CurveInterpolation interpolation() const { return interpolation_; }

 private:
  std::vector<Keyframe> keys_;
  CurveInterpolation interpolation_ = CurveInterpolation::Linear;
  bool still_ = true;  // every key holds the first one's value
};

}  // namespace engine
