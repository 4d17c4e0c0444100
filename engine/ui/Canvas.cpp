/*
 * Maps points and rectangles between window pixels and reference space, and registers enabled
 * canvases with the UI system. Both directions share one scale and one letterbox offset and flip
 * y. These are worked out from the screen size at each call, so no cached layout goes stale after
 * a resize.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
glm::vec2 ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Window pixels of the reference area's bottom-left corner, measured from the bottom.
glm::vec2 LetterboxOffset() {
  return (ScreenSize() - Canvas::kReferenceSize * Canvas::ScaleFactor()) * 0.5f;
}
}  // namespace

float Canvas::ScaleFactor() {
  const glm::vec2 ratio = ScreenSize() / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

glm::vec2 Canvas::ReferenceToScreen(glm::vec2 reference) {
  const glm::vec2 fromBottom = LetterboxOffset() + reference * ScaleFactor();
  return {fromBottom.x, ScreenSize().y - fromBottom.y};
}

glm::vec2 Canvas::ScreenToReference(glm::vec2 screen) {
  const glm::vec2 fromBottom{screen.x, ScreenSize().y - screen.y};
  return (fromBottom - LetterboxOffset()) / ScaleFactor();
}

Rect Canvas::ReferenceToScreen(const Rect& reference) {
  return Rect::Spanning(ReferenceToScreen(reference.min), ReferenceToScreen(reference.max));
}

Rect Canvas::WindowRect() {
  // The window's top-left corner has the higher reference y, so Spanning must sort the corners. A
  // 1248 x 1344 window has scale 0.5 and offset (312, 0), so x runs from -624 to 1872.
  return Rect::Spanning(ScreenToReference({0.0f, 0.0f}), ScreenToReference(ScreenSize()));
}

bool Canvas::isRootCanvas() const {
  const GameObject* parent = gameObject().parent();
  // Starting at the parent keeps this canvas from finding itself.
  return !parent || !parent->GetComponentInParent<Canvas>();
}

void Canvas::OnEnable() {
  system_ = &UiSystem::Of(gameObject().scene()->engine());
  system_->AddCanvas(*this);
}

void Canvas::OnDisable() {
  if (system_) system_->RemoveCanvas(*this);
  system_ = nullptr;
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Field("sortingOrder", &Canvas::sortingOrder_);
}

}  // namespace engine
