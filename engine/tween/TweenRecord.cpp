#include "engine/tween/TweenRecord.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TweenRecord::SetDuration(float duration) {
  settings.duration = duration;
  state.inverseDuration = duration > 0 ? 1 / duration : 0;
}

float TweenRecord::ConsumeDelay(float delta) {
  settings.delay -= delta;
  if (settings.delay > 0) return -1;
  const float left = -settings.delay;
  settings.delay = 0;
  return left;
}

void TweenRecord::CompletePlays() {
  if (settings.duration <= 0) return JumpToEnd();
  // At least one: the reciprocal may round a whole play just below it.
  const float plays = std::max(1.0f, std::floor(state.elapsed / settings.duration));
  state.elapsed = std::fmod(state.elapsed, settings.duration);
  if (settings.loops < 0) {
    state.playsDone = (state.playsDone + static_cast<int>(std::fmod(plays, 2.0f))) % 2;
  } else {
    const float total = static_cast<float>(state.playsDone) + plays;
    if (total >= static_cast<float>(settings.loops)) JumpToEnd();
    state.playsDone = state.finished ? settings.loops : static_cast<int>(total);
  }
  const bool returning = settings.loopType == LoopType::Yoyo && state.playsDone % 2 == 1;
  state.returning = returning ? 1.0f : 0.0f;
}

float TweenRecord::FinalPosition() const {
  // An even number of yoyo plays ends where it began; endless loops complete as one play.
  const bool backAtStart =
      settings.loopType == LoopType::Yoyo && settings.loops > 0 && settings.loops % 2 == 0;
  return backAtStart ? 0.0f : 1.0f;
}

void TweenRecord::Clear() {
  ++generation;
  settings = {};
  state = {};
  target = {};
  hasTarget = false;
  action.Reset();
  onUpdate.Reset();
  onComplete.Reset();
}

}  // namespace engine
