/*
 * Queues input as it arrives and delivers it in the engine's input phase: pointer events, then
 * keys, then backs, then the gesture update. Route decides who owns a finger when it goes down and
 * sends its later events to that same side.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/input/GestureRecognizer.h"
#include "engine/input/PointerHandler.h"

namespace engine {

InputSystem::InputSystem(Engine& engine) : gestures_(GestureRecognizer::Of(engine)) {
  engine.SetPhaseHandler(Phase::Input, [this] { ProcessQueue(); });
}

void InputSystem::PushKey(char key) {
  // tolower is undefined for negative values, which a plain char can hold.
  keys_.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(key))));
}

void InputSystem::ProcessQueue() {
  // Events pushed while these are handled (by a click listener) wait for the next frame.
  processing_.swap(queue_);
  for (const PointerEvent& event : processing_) Route(event);
  // Must be empty before the next swap, or handled events would return to the queue.
  processing_.clear();
  processingKeys_.swap(keys_);
  for (const char key : processingKeys_) keyPressed_.Invoke(key);
  processingKeys_.clear();
  // The count is zeroed first, so a back pushed by a listener waits a frame.
  for (int backs = std::exchange(backs_, 0); backs > 0; --backs) backPressed_.Invoke();
  gestures_.Update();
}

void InputSystem::Route(const PointerEvent& event) {
  Touch* touch = Find(event.finger);
  if (event.kind == PointerEvent::Kind::Down) {
    if (touch) return;  // already down: the host repeated itself
    const bool ui = ui_ && ui_->PointerDown(event);
    touches_.push_back({event.finger, event.position, ui});
    if (!ui) gestures_.Touch(event);
    return;
  }
  if (!touch) return;  // hover, or a finger that went down before we listened
  touch->position = event.position;
  // Copied because the erase below invalidates touch.
  const bool ui = touch->ui;
  if (event.kind != PointerEvent::Kind::Move)
    std::erase_if(touches_, [&](const Touch& t) { return t.finger == event.finger; });
  if (ui) {
    if (ui_) ui_->PointerCaptured(event);
  } else {
    gestures_.Touch(event);
  }
}

InputSystem::Touch* InputSystem::Find(int finger) {
  for (Touch& touch : touches_)
    if (touch.finger == finger) return &touch;
  return nullptr;
}

}  // namespace engine
