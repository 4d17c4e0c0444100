/*
 * Runs a button's click listeners and tints its graphic; each setter stores its flag before
 * ApplyTint reads both.
 */
#include "engine/ui/Button.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  ApplyTint();
}

bool Button::Click() {
  if (!clickable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnDisable() {
  // Drops the press, so a button disabled while held does not come back looking pressed.
  SetPressed(false);
}

void Button::SetPressed(bool pressed) {
  pressed_ = pressed;
  ApplyTint();
}

void Button::ApplyTint() {
  Image* graphic = targetGraphic.get();
  if (!graphic) return;
  // Not interactable wins over pressed, so a held button that is switched off shows the disabled
  // colour.
  graphic->SetTint(!interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Button::Reflect(TypeBuilder<Button>& t) {
  t.Field("interactable", &Button::interactable_)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor);
}

}  // namespace engine
