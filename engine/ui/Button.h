#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class TypeBuilder;
class Image;

// Clicked by a press and a release of the same finger on it. A button that is inactive,
// disabled or not interactable when the finger lifts does not click. Its rectangle takes
// presses even without a graphic; a graphic or label on a child passes its presses up to
// the nearest button above it. The target graphic, if any, is tinted while the button is
// held down and while it is not interactable.
class Button final : public Component {
  ENGINE_COMPONENT(Button, Component);

 public:
  Event<> onClick;
  Ref<Image> targetGraphic;
  glm::vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Active, enabled and interactable.
  bool clickable() const { return interactable_ && isActiveAndEnabled(); }
  // A finger that went down on the button is on it now.
  bool pressed() const { return pressed_; }

  // Runs the click listeners when the button is clickable; true when it did.
  bool Click();

  void OnEnable() override { ApplyTint(); }
  void OnDisable() override;

  static void Reflect(TypeBuilder<Button>& t);

 private:
  friend class UiSystem;
  void SetPressed(bool pressed);
  void ApplyTint();

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
