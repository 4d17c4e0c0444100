#include "app/SwingTiming.h"

namespace app {

bool SwingTiming::PressNow(float distance, double now) {
  const bool comingIn = lastDistance_ && distance < *lastDistance_ && now > lastTime_;
  if (comingIn && distance <= watchFrom_) {
    // Followed all the way in: near its mark a swing moves at an even speed, so the last step
    // says when it arrives. Once it has passed, the press keeps its moment.
    const double speed = (*lastDistance_ - distance) / (now - lastTime_);
    pressAt_ = now + distance / speed + error_;
  }
  lastDistance_ = distance;
  lastTime_ = now;
  return pressAt_ && now >= *pressAt_;
}

}  // namespace app
