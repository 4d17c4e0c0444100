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
  // A hitch caps the game's step, so nothing jumps; real time keeps the whole delta, so
  // real-time waits and intervals stay on the wall clock. Out of focus neither moves.
  const float real = suspended_ ? 0.0f : std::max(realDelta, 0.0f);
  unscaledDeltaTime_ = std::min(real, kMaxDelta);
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  time_ += deltaTime_;
  unscaledTime_ += real;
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
