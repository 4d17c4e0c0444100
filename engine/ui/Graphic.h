#pragma once

#include <glm/vec4.hpp>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Component.h"

namespace engine {

// Something the UI draws in its object's rectangle. Its drawn colour is its own colour times
// a tint that a button sets for its pressed and disabled looks, so tweening the colour and
// pressing the button do not fight.
class Graphic : public Component {
  ENGINE_COMPONENT(Graphic, Component);

 public:
  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& color) { color_ = color; }
  float alpha() const { return color_.w; }
  void SetAlpha(float alpha) { color_.w = alpha; }
  const glm::vec4& tint() const { return tint_; }
  void SetTint(const glm::vec4& tint) { tint_ = tint; }
  glm::vec4 displayColor() const { return color_ * tint_; }

  // Whether a press on this graphic's rectangle stops here (see UiSystem).
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }

 protected:
  template <class T>
  static void ReflectGraphic(TypeBuilder<T>& t) {
    t.Field("color", &Graphic::color_).Field("raycastTarget", &Graphic::raycastTarget_);
  }

 private:
  glm::vec4 color_{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 tint_{1.0f, 1.0f, 1.0f, 1.0f};
  bool raycastTarget_ = true;
};

}  // namespace engine
