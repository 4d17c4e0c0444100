#include "engine/tween/detail/TweenHot.h"

#include <algorithm>
#include <cmath>

namespace engine {

void TweenHot::SetLoops(int count, LoopType type) {
  loops = count < 0 ? -1 : std::max(1, count);
  flags = static_cast<std::uint8_t>(type == LoopType::Yoyo ? flags | kYoyo : flags & ~kYoyo);
}

float TweenHot::CoveredPlays(float at) const {
  // At least one: the reciprocal may round a whole play just below it.
  return std::max(1.0f, std::floor(at / duration));
}

bool TweenHot::FinishesAt(float at) const {
  if (duration <= 0) return true;
  return loops >= 0 &&
         static_cast<float>(playsDone) + CoveredPlays(at) >= static_cast<float>(loops);
}

void TweenHot::CompletePlays() {
  if (duration <= 0) {
    flags |= kFinished;
    return;
  }
  const float plays = CoveredPlays(elapsed);
  elapsed = std::fmod(elapsed, duration);
  if (loops < 0) {
    playsDone = (playsDone + static_cast<int>(std::fmod(plays, 2.0f))) % 2;
  } else {
    const float total = static_cast<float>(playsDone) + plays;
    if (total >= static_cast<float>(loops)) flags |= kFinished;
    playsDone = finished() ? loops : static_cast<int>(total);
  }
  const bool yoyoReturn = (flags & kYoyo) != 0 && playsDone % 2 == 1;
  returning = yoyoReturn ? 1.0f : 0.0f;
}

float TweenHot::FinalPosition() const {
  // An even number of yoyo plays ends where it began; endless loops complete as one play.
  const bool backAtStart = (flags & kYoyo) != 0 && loops > 0 && loops % 2 == 0;
  return backAtStart ? 0.0f : 1.0f;
}

}  // namespace engine
