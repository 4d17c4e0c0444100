#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerHandler.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class InputSystem;

// The live canvases and the presses on buttons. Only the topmost object taking presses under
// a finger (across all canvases) is considered: when it is, or lies inside, a clickable
// button, the UI takes the finger; otherwise the finger pans, even when a button lies
// beneath. So a graphic that is a raycast target shields what is under it from presses but
// never stops the pan.
class UiSystem : public EngineService, public PointerHandler {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem() override;
  static UiSystem& Of(Engine& engine) { return engine.Service<UiSystem>(); }

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  // Root canvases, back to front.
  const std::vector<Canvas*>& canvasesInDrawOrder();

  // The topmost object taking presses at a window pixel, or nullptr.
  GameObject* Raycast(glm::vec2 screen);
  // The clickable button a press at this window pixel goes to, or nullptr.
  Button* ButtonAt(glm::vec2 screen);

  // A finger clicked this button; runs before the button's own listeners (a click sound for
  // every button of the game, say).
  Event<Button&> onButtonClick;

  bool PointerDown(const PointerEvent& event) override;
  void PointerCaptured(const PointerEvent& event) override;

 private:
  struct Press {
    int finger;
    Ref<Button> button;
  };

  InputSystem& input_;
  std::vector<Canvas*> canvases_;
  std::vector<Canvas*> drawOrder_;
  std::vector<Press> presses_;
};

}  // namespace engine
