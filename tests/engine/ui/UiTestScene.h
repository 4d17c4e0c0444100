#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A canvas on the default 1248 x 2688 screen (one reference pixel per window pixel) with
// helpers to place buttons by their centre in reference space and to press window pixels.
class UiTestScene {
 public:
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  engine::GameObject* canvas = MakeCanvas("Canvas");

  engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* object = engine.scene().CreateObject(name);
    object->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return object;
  }

  // A box anchored at the canvas's bottom-left corner, so its position is its centre.
  engine::RectTransform* Place(engine::GameObject* object, glm::vec2 center, glm::vec2 size) {
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetAnchoredPosition(center);
    rect->SetSizeDelta(size);
    return rect;
  }

  engine::Button* AddButton(const std::string& name, glm::vec2 center, glm::vec2 size,
                            engine::GameObject* parent = nullptr) {
    auto* object = engine.scene().CreateObject(name, parent ? parent : canvas);
    Place(object, center, size);
    auto* image = object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    button->targetGraphic = image;
    return button;
  }

  // Window pixel of a reference point.
  static glm::vec2 Pixel(glm::vec2 reference) {
    return engine::Canvas::ReferenceToScreen(reference);
  }

  void Push(engine::PointerEvent::Kind kind, glm::vec2 reference, int finger = 0) {
    engine::InputSystem::Of(engine).Push({kind, Pixel(reference), finger});
  }
  // A press and release at the given reference points, one frame each.
  void Tap(glm::vec2 down, glm::vec2 up) {
    Push(engine::PointerEvent::Kind::Down, down);
    driver.RunFrames(1);
    Push(engine::PointerEvent::Kind::Up, up);
    driver.RunFrames(1);
  }
};

// Counts a button's clicks.
struct ClickCounter {
  explicit ClickCounter(engine::Button* button) {
    button->onClick.Add([this] { ++clicks; });
  }
  int clicks = 0;
};

}  // namespace uitest
