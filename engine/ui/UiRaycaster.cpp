/*
 * Hit testing that runs the drawing order backwards: children before their parent, last sibling
 * first, so the first hit is the one drawn on top. Placements are recomputed on the way down just
 * as for drawing, which keeps the pressed area equal to the visible rectangle.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
GameObject* TopmostIn(GameObject& node, const RectTransform::Placement& parent, glm::vec2 point) {
  if (!node.activeInHierarchy()) return nullptr;
  const RectTransform::Placement here = RectTransform::PlacementFor(node, parent);
  const auto& children = node.children();
  // Children are tried even when the point lies outside this node's rectangle, since they may
  // extend beyond it.
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (GameObject* hit = TopmostIn(**child, here, point)) return hit;
  // Objects without a rectangle of their own still pass a placement to their children but cannot
  // be hit.
  const bool hasRect = node.GetComponent<RectTransform>() || node.GetComponent<Canvas>();
  if (hasRect && UiRaycaster::TakesPresses(node) && here.ReferenceRect().Contains(point))
    return &node;
  return nullptr;
}
}  // namespace

GameObject* UiRaycaster::Topmost(const Canvas& canvas, glm::vec2 point) {
  return TopmostIn(canvas.gameObject(), {Canvas::ReferenceRect()}, point);
}

bool UiRaycaster::TakesPresses(const GameObject& object) {
  for (const auto& component : object.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (const auto* graphic = ComponentCast<Graphic>(component.get()))
      if (graphic->raycastTarget()) return true;
    if (ComponentCast<Button>(component.get())) return true;
  }
  return false;
}

}  // namespace engine
