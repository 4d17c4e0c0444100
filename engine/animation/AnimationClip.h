#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"

namespace engine {

enum class CurveProperty { LocalPosition, LocalEulerAngles, LocalScale, Active };

// One animated property of the object at `path` below the animator ("" is its own object).
// Active curves hold 1 or 0 in x and always step.
struct ClipCurve {
  std::string path;
  CurveProperty property = CurveProperty::LocalPosition;
  AnimationCurve curve;
};

// A timeline of `length` seconds: property curves and events sorted by time.
class AnimationClip {
 public:
  AnimationClip(float length, std::vector<ClipCurve> curves, std::vector<AnimationEvent> events);

  float length() const { return length_; }
  const std::vector<ClipCurve>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // Events with from <= time < to, or <= to when `includeEnd`.
  std::span<const AnimationEvent> EventsBetween(float from, float to, bool includeEnd) const;

 private:
  float length_;
  std::vector<ClipCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
