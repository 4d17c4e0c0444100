/*
 * Touch only records the tracked finger's latest position and its lift; Update turns that record
 * into reports, so several moves between two updates become one Changed.
 */
#include "engine/input/PanGesture.h"

#include <glm/geometric.hpp>

#include "engine/input/GestureRecognizer.h"

namespace engine {

PanGesture::~PanGesture() {
  if (recognizer_) recognizer_->RemoveGesture(*this);
}

void PanGesture::Touch(const PointerEvent& event) {
  if (event.kind == PointerEvent::Kind::Down) {
    if (tracking_) return;
    tracking_ = true;
    lifted_ = false;
    finger_ = event.finger;
    down_ = current_ = reported_ = event.position;
    return;
  }
  if (!tracking_ || lifted_ || event.finger != finger_) return;
  current_ = event.position;
  if (event.kind != PointerEvent::Kind::Move) lifted_ = true;
}

void PanGesture::Update() {
  if (state_ == State::Ended || state_ == State::Failed) state_ = State::Possible;
  delta_ = {0.0f, 0.0f};
  if (!tracking_) return;
  screen_ = current_;
  distance_ = current_ - down_;
  // With the threshold at 10, a finger 12 pixels right of its down point gives Began with zero
  // delta, then Changed with 12, because reported_ still holds the down point.
  if (state_ == State::Possible && glm::length(distance_) > threshold_)
    Report(State::Began, {0.0f, 0.0f});
  if (executing() && current_ != reported_) {
    const glm::vec2 moved = current_ - reported_;
    reported_ = current_;
    Report(State::Changed, moved);
  }
  if (lifted_) {
    // Cleared before the report, so a finger that goes down from here on can start a new gesture.
    tracking_ = false;
    Report(executing() ? State::Ended : State::Failed, {0.0f, 0.0f});
  }
}

void PanGesture::Report(State state, glm::vec2 delta) {
  state_ = state;
  delta_ = delta;
  handlers_.Invoke(*this);
}

}  // namespace engine
