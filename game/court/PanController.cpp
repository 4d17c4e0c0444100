/*
 * Registers one pan gesture with the engine's recognizer and passes its state changes to a cached
 * list of receivers. Start creates the gesture, but Reset alone fills the list, so movements reach
 * nobody until it has run.
 */
#include "game/court/PanController.h"

#include "engine/core/GameObject.h"
#include "engine/frame/Engine.h"
#include "engine/input/GestureRecognizer.h"

namespace game {

namespace {
engine::GestureRecognizer& Recognizer() {
  return engine::GestureRecognizer::Of(engine::Engine::Current());
}
}  // namespace

void PanController::Start() {
  InitPan();
  Recognizer().SetShowTouches(false);
}

void PanController::OnDestroy() {
  VantorBehaviour::OnDestroy();
  // The recognizer must let go of the gesture before the unique_ptr destroys it.
  if (pan) Recognizer().RemoveGesture(*pan);
}

void PanController::Reset() {
  _movables.clear();
  for (Movable* receiver : gameObject().GetComponentsInChildren<Movable>(false))
    _movables.emplace_back(receiver);
}

void PanController::InitPan() {
  // Takes the former gesture out before the assignment below frees it, so InitPan can run again.
  if (pan) Recognizer().RemoveGesture(*pan);
  pan = std::make_unique<engine::PanGesture>();
  pan->SetThreshold(0);
  pan->AddHandler([this](engine::PanGesture& gesture) { OnPan(gesture); });
  Recognizer().AddGesture(*pan);
}

void PanController::OnPan(engine::PanGesture& gesture) {
  for (const auto& receiver : _movables)
    With(receiver, [&gesture](Movable& movable) { Forward(movable, gesture); });
}

void PanController::Forward(Movable& receiver, engine::PanGesture& gesture) {
  using State = engine::PanGesture::State;
  switch (gesture.state()) {
    case State::Began:
      receiver.GesturePanDown(gesture);
      break;
    case State::Changed: {
      const float s = ScreenScaleH();
      // Screen pixels to reference pixels: at a scale of 2, a drag of 30 pixels arrives as 15.
      const float dx = gesture.DeltaX() / s;
      receiver.GesturePanDelta(dx, gesture.DeltaY() / s, gesture);
      receiver.GesturePanDeltaX(dx);
      break;
    }
    case State::Ended:
      receiver.GesturePanUp(gesture);
      break;
    case State::Possible:
    case State::Failed:
      break;
  }
}

}  // namespace game
