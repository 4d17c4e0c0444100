#pragma once

#include <optional>

namespace app {

// When a person presses on a marker that swings through its mark (the gauge's needle through
// upright, a free throw's aim across the basket): they follow it on its way in and aim the
// press at the moment it will get there, off by their own error. They do not react to its
// arrival; they would always be late.
class SwingTiming {
 public:
  // `watchFrom`: how far out the marker is when its way in begins to be judged; `error`: how many
  // seconds late the press comes (negative: early).
  SwingTiming(float watchFrom, double error) : watchFrom_(watchFrom), error_(error) {}

  // The marker's distance from its mark at `now` (seconds); true once the press is due.
  bool PressNow(float distance, double now);

 private:
  float watchFrom_;
  double error_;
  std::optional<float> lastDistance_;
  double lastTime_ = 0;
  std::optional<double> pressAt_;
};

}  // namespace app
