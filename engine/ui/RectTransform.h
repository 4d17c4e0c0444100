#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

template <class T>
class TypeBuilder;

// The rectangle of a UI object, laid out in its parent's rectangle. The anchors are fractions
// of the parent rectangle; the object's size is the anchors' span plus sizeDelta; its pivot
// (a fraction of its own size) sits at anchoredPosition from the anchors' point at that
// fraction. The object's scale (x, y) is its Transform's local scale, about the pivot; its
// Transform's position and rotation are not used.
//
// A Canvas object is the whole reference area; an object without a RectTransform passes its
// parent's rectangle through to its children. One that covers the window (a backdrop that
// dims what is behind it) is the whole window, bars included, whatever its parent.
class RectTransform final : public Component {
  ENGINE_COMPONENT(RectTransform, Component);

 public:
  // Where a rectangle sits in canvas reference space: its own rectangle around its pivot and
  // the map from its local space to reference space, point * scale + origin.
  struct Placement {
    Rect rect;
    glm::vec2 scale{1.0f, 1.0f};
    glm::vec2 origin{0.0f, 0.0f};
    glm::vec2 ToReference(glm::vec2 local) const { return local * scale + origin; }
    Rect ReferenceRect() const {
      return Rect::Spanning(ToReference(rect.min), ToReference(rect.max));
    }
  };

  const glm::vec2& anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const glm::vec2& anchor) { anchorMin_ = anchor; }
  const glm::vec2& anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const glm::vec2& anchor) { anchorMax_ = anchor; }
  const glm::vec2& pivot() const { return pivot_; }
  void SetPivot(const glm::vec2& pivot) { pivot_ = pivot; }
  const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(const glm::vec2& position) { anchoredPosition_ = position; }
  const glm::vec2& sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const glm::vec2& size) { sizeDelta_ = size; }
  bool coversWindow() const { return coversWindow_; }
  void SetCoversWindow(bool covers) { coversWindow_ = covers; }

  // Own rectangle around the pivot, before scaling.
  Rect rect() const { return placement().rect; }
  Placement placement() const;
  // In canvas reference space, scaled by this object and its parents.
  Rect referenceRect() const { return placement().ReferenceRect(); }
  // In window pixels (y down).
  Rect screenRect() const;

  // This object laid out in its parent's placement.
  Placement PlaceIn(const Placement& parent) const;
  // The placement `object`'s children are laid out in, given its parent's.
  static Placement PlacementFor(const GameObject& object, const Placement& parent);

  static void Reflect(TypeBuilder<RectTransform>& t);

 private:
  glm::vec2 anchorMin_{0.5f, 0.5f};
  glm::vec2 anchorMax_{0.5f, 0.5f};
  glm::vec2 pivot_{0.5f, 0.5f};
  glm::vec2 anchoredPosition_{0.0f, 0.0f};
  glm::vec2 sizeDelta_{100.0f, 100.0f};
  bool coversWindow_ = false;
};

}  // namespace engine
