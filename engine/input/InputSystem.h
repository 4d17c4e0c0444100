#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/frame/Engine.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class GestureRecognizer;
class PointerHandler;

// The one queue of pointer events, from the window host or from tests. In the input phase
// each event goes first to the UI: a finger that goes down on something the UI takes (an
// interactable button) belongs to the UI until it lifts and never pans. Every other finger
// feeds the gestures, even when it later crosses a button. Then the gestures update.
class InputSystem : public EngineService {
 public:
  explicit InputSystem(Engine& engine);
  static InputSystem& Of(Engine& engine) { return engine.Service<InputSystem>(); }

  void Push(const PointerEvent& event) { queue_.push_back(event); }
  // Printable ASCII other than space: the keys developer shortcuts can use.
  static bool IsKey(int code) { return code > ' ' && code < 127; }
  // A key press, for developer shortcuts: delivered in lower case in the input phase.
  void PushKey(char key);
  Event<char>& keyPressed() { return keyPressed_; }
  // The back button of a phone (Escape on a keyboard), delivered in the input phase after the
  // keys.
  void PushBack() { ++backs_; }
  Event<>& backPressed() { return backPressed_; }

  // The UI installs itself here; null leaves every finger to the gestures.
  void SetUiHandler(PointerHandler* handler) { ui_ = handler; }

  struct Touch {
    int finger;
    glm::vec2 position;
    bool ui;
  };
  // The fingers down right now (for the on-screen touch display).
  const std::vector<Touch>& touches() const { return touches_; }

 private:
  void ProcessQueue();
  void Route(const PointerEvent& event);
  Touch* Find(int finger);

  GestureRecognizer& gestures_;
  PointerHandler* ui_ = nullptr;
  std::vector<PointerEvent> queue_;
  std::vector<PointerEvent> processing_;
  std::vector<Touch> touches_;
  std::vector<char> keys_;
  std::vector<char> processingKeys_;
  Event<char> keyPressed_;
  int backs_ = 0;
  Event<> backPressed_;
};

}  // namespace engine
