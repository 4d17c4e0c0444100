#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/ShakePath.h"
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class Image;
class RectTransform;
class Slider;

// Tweens of widget properties on the current engine; each ends with its widget.
class UiTweens {
 public:
  static Tween FillAmount(Image& image, float end, float duration);
  static Tween AnchoredPosition(RectTransform& rect, const glm::vec2& end, float duration);
  static Tween AnchoredX(RectTransform& rect, float end, float duration);
  static Tween SliderValue(Slider& slider, float end, float duration);
  static Tween Color(Graphic& graphic, const glm::vec4& end, float duration);
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween ShakeAnchoredPosition(RectTransform& rect, const ShakeSettings& shake);
  // Ends every tween of `widget`, completing them or leaving values where they are.
  static int Kill(const Object& widget, bool complete = false);
};

}  // namespace engine
