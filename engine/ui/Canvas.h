#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

template <class T>
class TypeBuilder;
class UiSystem;

// The root of a UI tree. Layouts are made for a 1248 x 2688 reference screen whose whole
// area stays visible: it is scaled by min(width / 1248, height / 2688) and centred, with bars
// on the sides or at the top and bottom when the window has another shape.
//
// Reference space has its origin at the bottom-left corner of the reference area and y up;
// window pixels have theirs at the top-left corner and y down.
//
// Canvases draw in order of sortingOrder, then of their place in the scene; later ones are on
// top. A canvas under another canvas draws and takes presses as part of its parent's tree.
class Canvas final : public Component {
  ENGINE_COMPONENT(Canvas, Component);

 public:
  static constexpr glm::vec2 kReferenceSize{1248.0f, 2688.0f};

  // Window pixels per reference pixel on the current screen.
  static float ScaleFactor();
  static glm::vec2 ReferenceToScreen(glm::vec2 reference);
  static glm::vec2 ScreenToReference(glm::vec2 screen);
  static Rect ReferenceToScreen(const Rect& reference);
  // The reference area, (0, 0) to (1248, 2688).
  static Rect ReferenceRect() { return {{0.0f, 0.0f}, kReferenceSize}; }
  // The whole window in reference space: the reference area and the bars beside it.
  static Rect WindowRect();

  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // False for a canvas nested in another one.
  bool isRootCanvas() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<Canvas>& t);

 private:
  int sortingOrder_ = 0;
  UiSystem* system_ = nullptr;
};

}  // namespace engine
