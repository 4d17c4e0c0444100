/*
 * Works out where a UI object lies in reference space. A query climbs to the top of the tree, then
 * places each ancestor in its parent's placement on the way back down. Nothing is cached, so
 * changes to anchors or scale show at the next query, and each query costs the object's depth.
 */
#include "engine/ui/RectTransform.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
RectTransform::Placement CanvasPlacement() {
  return {Canvas::ReferenceRect(), {1.0f, 1.0f}, {0.0f, 0.0f}};
}

// The placement of `object` itself, walking up to the canvas (or the top of the tree).
RectTransform::Placement PlacementOf(const GameObject& object) {
  const RectTransform::Placement parent =
      object.parent() ? PlacementOf(*object.parent()) : CanvasPlacement();
  return RectTransform::PlacementFor(object, parent);
}
}  // namespace

RectTransform::Placement RectTransform::placement() const {
  return PlacementOf(gameObject());
}

Rect RectTransform::screenRect() const {
  return Canvas::ReferenceToScreen(referenceRect());
}

RectTransform::Placement RectTransform::PlaceIn(const Placement& parent) const {
  // Parent scale and origin are dropped too, as are this object's own anchors, pivot and scale.
  if (coversWindow_) return {Canvas::WindowRect(), {1.0f, 1.0f}, {0.0f, 0.0f}};
  const glm::vec2 parentSize = parent.rect.size();
  const glm::vec2 lowAnchor = parent.rect.min + anchorMin_ * parentSize;
  const glm::vec2 highAnchor = parent.rect.min + anchorMax_ * parentSize;
  // Anchors 0 and 1 across a 1248 wide parent with sizeDelta -20 give a width of 1228; with pivot
  // 0.5 that leaves 10 on each side.
  const glm::vec2 size = highAnchor - lowAnchor + sizeDelta_;
  const glm::vec2 pivotInParent = lowAnchor + (highAnchor - lowAnchor) * pivot_ + anchoredPosition_;
  const glm::vec3& scale = transform().localScale();
  Placement placed;
  // Local zero is the pivot, so scaling leaves the pivot in place.
  placed.rect = {-pivot_ * size, (glm::vec2(1.0f) - pivot_) * size};
  placed.scale = parent.scale * glm::vec2(scale.x, scale.y);
  // The pivot is a point in the parent's space, so the parent's map applies, without this object's
  // own scale.
  placed.origin = parent.ToReference(pivotInParent);
  return placed;
}

RectTransform::Placement RectTransform::PlacementFor(const GameObject& object,
                                                     const Placement& parent) {
  // Tested first, so a canvas ignores its own RectTransform and everything above it.
  if (object.GetComponent<Canvas>()) return CanvasPlacement();
  if (const auto* rect = object.GetComponent<RectTransform>()) return rect->PlaceIn(parent);
  return parent;
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin_)
      .Field("anchorMax", &RectTransform::anchorMax_)
      .Field("pivot", &RectTransform::pivot_)
      .Field("anchoredPosition", &RectTransform::anchoredPosition_)
      .Field("sizeDelta", &RectTransform::sizeDelta_)
      .Field("coversWindow", &RectTransform::coversWindow_);
}

}  // namespace engine
