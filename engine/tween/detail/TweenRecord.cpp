/*
 * Counts down a pooled tween's delay and blanks its record for reuse.
 */
#include "engine/tween/detail/TweenRecord.h"

namespace engine {

float TweenRecord::ConsumeDelay(float delta) {
  settings.delay -= delta;
  if (settings.delay > 0) return -1;
  // A delay of 0.2 less a step of 0.5 leaves 0.3.
  const float left = -settings.delay;
  settings.delay = 0;
  return left;
}

void TweenRecord::Clear() {
  ++generation;
  settings = {};
  place = {};
  action.Reset();
  onUpdate.Reset();
  onComplete.Reset();
}

}  // namespace engine
