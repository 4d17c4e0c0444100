/*
 * Passes touches and frame updates to the registered gestures, and keeps the list and each
 * gesture's pointer back to its recognizer in step, so a gesture has one recognizer at most.
 */
#include "engine/input/GestureRecognizer.h"

#include <algorithm>

#include "engine/input/PanGesture.h"

namespace engine {

GestureRecognizer::GestureRecognizer(Engine&) {}

GestureRecognizer::~GestureRecognizer() {
  for (PanGesture* gesture : gestures_) gesture->recognizer_ = nullptr;
}

void GestureRecognizer::AddGesture(PanGesture& gesture) {
  if (gesture.recognizer_ == this) return;
  if (gesture.recognizer_) gesture.recognizer_->RemoveGesture(gesture);
  gesture.recognizer_ = this;
  gestures_.push_back(&gesture);
}

void GestureRecognizer::RemoveGesture(PanGesture& gesture) {
  if (gesture.recognizer_ != this) return;
  gesture.recognizer_ = nullptr;
  std::erase(gestures_, &gesture);
}

void GestureRecognizer::Touch(const PointerEvent& event) {
  for (PanGesture* gesture : gestures_) gesture->Touch(event);
}

void GestureRecognizer::Update() {
  // Handlers may change gestures_ during the loop, so it walks a copy; a pointer is looked up in
  // the live list before it is followed.
  updating_ = gestures_;
  for (PanGesture* gesture : updating_) {
    // A handler may have removed (and destroyed) a gesture later in the list.
    if (std::find(gestures_.begin(), gestures_.end(), gesture) != gestures_.end())
      gesture->Update();
  }
}

}  // namespace engine
