#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

void Clock::SetTimeScale(float scale) {
  if (scale >= 0) requestedTimeScale_ = scale;
}

void Clock::SetFixedDeltaTime(float step) {
  if (step > 0) requestedFixedDelta_ = step;
}

void Clock::BeginFrame(float realDelta) {
  timeScale_ = paused_ ? 0.0f : requestedTimeScale_;
  fixedDelta_ = requestedFixedDelta_;
  unscaledDeltaTime_ = suspended_ ? 0.0f : std::clamp(realDelta, 0.0f, kMaxDelta);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += unscaledDeltaTime_;
  accumulator_ += deltaTime_;
  ++frameCount_;
}

bool Clock::NextFixedStep() {
  constexpr double kTolerance = 1e-7;
  if (timeScale_ <= 0 || accumulator_ + kTolerance < fixedDelta_) {
    inFixedStep_ = false;
    return false;
  }
  accumulator_ -= fixedDelta_;
  fixedTime_ += fixedDelta_;
  inFixedStep_ = true;
  return true;
}

}  // namespace engine
