#include "engine/frame/HeadlessDriver.h"

#include <cmath>

#include "engine/frame/Engine.h"

namespace engine {

void HeadlessDriver::RunFrames(int count) {
  for (int i = 0; i < count && !engine_.quitRequested(); ++i) engine_.Step(frameDelta_);
}

void HeadlessDriver::RunFor(float seconds) {
  RunFrames(static_cast<int>(std::ceil(seconds / frameDelta_ - 1e-4f)));
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& done, float limitSeconds) {
  const int limit = static_cast<int>(std::ceil(limitSeconds / frameDelta_ - 1e-4f));
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    if (engine_.quitRequested()) return false;
    engine_.Step(frameDelta_);
  }
  return done();
}

}  // namespace engine
