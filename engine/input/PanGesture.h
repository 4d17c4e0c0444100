#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class GestureRecognizer;

// One finger dragged across the screen. It follows the first finger that goes down while it
// is idle; other fingers are ignored until that one's lift has been reported (a finger that
// goes down while another pans never drives this pan). Touches are collected between
// updates and the gesture is updated once per input phase:
//
//   Possible  waiting: no finger yet, or one that has not moved past the threshold.
//   Began     reported when the distance from the down point first exceeds the threshold;
//             the same update then reports Changed with the movement so far, so a drag
//             loses nothing to the threshold.
//   Changed   reported in each later update in which the finger moved.
//   Ended     reported in the update in which a begun finger lifts (or the system cancels
//             it: receivers treat both ends of a drag alike). Movement before the lift is
//             reported as Changed first, in the same update.
//   Failed    reported when the finger lifts before passing the threshold.
//
// After Ended or Failed the gesture reads as Possible from the next update on, without a
// report. Began and Ended carry a zero delta, so the deltas of a gesture add up to its
// distance. Pixels are window pixels, y down.
class PanGesture {
 public:
  enum class State { Possible, Began, Changed, Ended, Failed };
  using Handlers = Event<PanGesture&>;

  static constexpr float kDefaultThreshold = 10.0f;

  PanGesture() = default;
  ~PanGesture();
  PanGesture(const PanGesture&) = delete;
  PanGesture& operator=(const PanGesture&) = delete;

  State state() const { return state_; }
  bool executing() const { return state_ == State::Began || state_ == State::Changed; }

  // Movement in pixels the finger must exceed, from its down point, before the pan begins.
  float threshold() const { return threshold_; }
  void SetThreshold(float pixels) { threshold_ = pixels < 0.0f ? 0.0f : pixels; }

  // Movement reported by the current report (zero outside Changed).
  float DeltaX() const { return delta_.x; }
  float DeltaY() const { return delta_.y; }
  // Movement from the down point to the finger's latest position.
  float DistanceX() const { return distance_.x; }
  float DistanceY() const { return distance_.y; }
  // The finger's latest position.
  float ScreenX() const { return screen_.x; }
  float ScreenY() const { return screen_.y; }

  // Called with the gesture on every report, in the order added.
  Handlers::Token AddHandler(Handlers::Listener handler) {
    return handlers_.Add(std::move(handler));
  }
  void RemoveHandler(Handlers::Token token) { handlers_.Remove(token); }

  // Fed by the recogniser with the events of fingers the UI did not take.
  void Touch(const PointerEvent& event);
  // Turns the touches collected since the last update into reports.
  void Update();

 private:
  friend class GestureRecognizer;

  void Report(State state, glm::vec2 delta);

  State state_ = State::Possible;
  float threshold_ = kDefaultThreshold;
  bool tracking_ = false;
  bool lifted_ = false;
  int finger_ = 0;
  glm::vec2 down_{0.0f, 0.0f};
  glm::vec2 current_{0.0f, 0.0f};
  glm::vec2 reported_{0.0f, 0.0f};
  glm::vec2 delta_{0.0f, 0.0f};
  glm::vec2 distance_{0.0f, 0.0f};
  glm::vec2 screen_{0.0f, 0.0f};
  Handlers handlers_;
  GestureRecognizer* recognizer_ = nullptr;
};

}  // namespace engine
