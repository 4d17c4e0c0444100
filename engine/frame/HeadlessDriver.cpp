/*
 * Turns a span of real time into a whole number of fixed-delta frames and steps the engine that
 * often, stopping early once a quit is requested.
 */
#include "engine/frame/HeadlessDriver.h"

#include <cmath>
#include <limits>

#include "engine/frame/Engine.h"

namespace engine {

void HeadlessDriver::Step() {
  engine_.Step(frameDelta_);
  if (observer_) observer_();
}

void HeadlessDriver::RunFrames(int count) {
  for (int i = 0; i < count && !engine_.quitRequested(); ++i) Step();
}

// Taking off 1e-4 of a frame before rounding up absorbs float error: 0.3 s at a delta of 0.1 s
// divides to just over 3, yet gives 3 frames and not 4.
int HeadlessDriver::FramesFor(float seconds) const {
  // In double and saturated: a long time over a tiny delta must not wrap to no frames.
  const double frames = std::ceil(double(seconds) / double(frameDelta_) - 1e-4);
  // Negated so that NaN, as from 0 / 0, also gives 0.
  if (!(frames > 0)) return 0;
  return frames >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                   : static_cast<int>(frames);
}

void HeadlessDriver::RunFor(float seconds) {
  RunFrames(FramesFor(seconds));
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& done, float limitSeconds) {
  const int limit = FramesFor(limitSeconds);
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    if (engine_.quitRequested()) return false;
    Step();
  }
  // Checks once more, so a condition met by the last frame counts.
  return done();
}

}  // namespace engine
