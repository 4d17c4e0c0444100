/*
 * Runs an endless sweep from the element's starting position, begun on enabling and undone on
 * disabling.
 */
#include "game/menus/UIShinyEffect.h"

#include "engine/ui/UiTweens.h"

namespace game {

void UIShinyEffect::Reflect(engine::TypeBuilder<UIShinyEffect>&) {}

void UIShinyEffect::Awake() {
  VantorBehaviour::Awake();
  startRect = GetComponent<engine::RectTransform>();
  if (startRect) posStart = startRect->anchoredPosition();
}

void UIShinyEffect::ScrollUI() {
  // OnEnable and direct callers may both ask; the flag keeps a running sweep from being restarted.
  if (_isScrolled || !startRect) return;
  _isScrolled = true;
  engine::UiTweens::Kill(*startRect);
  startRect->SetAnchoredPosition(posStart);
  // Each 1.5-second pass restarts at posStart, which is why the position is reset first.
  engine::UiTweens::AnchoredX(*startRect, 1000, 1.5f)
      .SetEase(engine::EaseType::Linear)
      .SetLoops(-1, engine::LoopType::Restart);
}

void UIShinyEffect::OnDisable() {
  if (startRect) {
    engine::UiTweens::Kill(*startRect);
    startRect->SetAnchoredPosition(posStart);
  }
  _isScrolled = false;
}

}  // namespace game
