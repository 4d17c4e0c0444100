/*
 * Builds tweens from a getter, a setter, an end value and a duration, and leaves running them to
 * the tween manager or to ValueTweens. The widget is also passed as the tween's target, and Kill
 * uses that same object to find its tweens again. The lambdas hold the widget by reference, so
 * they must not run once it is gone.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace engine {

Tween UiTweens::FillAmount(Image& image, float end, float duration) {
  return ValueTweens::Fill(
      image, [&image] { return image.fillAmount(); },
      [&image](float value) { image.SetFillAmount(value); }, end, duration);
}

Tween UiTweens::AnchoredPosition(RectTransform& rect, const glm::vec2& end, float duration) {
  return TweenManager::Of(Engine::Current())
      .To(
          rect, [&rect] { return rect.anchoredPosition(); },
          [&rect](const glm::vec2& value) { rect.SetAnchoredPosition(value); }, end, duration);
}

Tween UiTweens::AnchoredX(RectTransform& rect, float end, float duration) {
  return TweenManager::Of(Engine::Current())
      .To(
          rect, [&rect] { return rect.anchoredPosition().x; },
          [&rect](float value) {
            // Reads y afresh at each step instead of fixing it at the start, so changes made to y
            // in the meantime survive. Two tweens that both drive x would still overwrite each
            // other.
            rect.SetAnchoredPosition({value, rect.anchoredPosition().y});
          },
          end, duration);
}

Tween UiTweens::SliderValue(Slider& slider, float end, float duration) {
  return TweenManager::Of(Engine::Current())
      .To(
          slider, [&slider] { return slider.value(); },
          [&slider](float value) { slider.SetValue(value); }, end, duration);
}

Tween UiTweens::Color(Graphic& graphic, const glm::vec4& end, float duration) {
  return ValueTweens::Color(
      graphic, [&graphic] { return graphic.color(); },
      [&graphic](const glm::vec4& value) { graphic.SetColor(value); }, end, duration);
}

// Only the target alpha is given, yet the getter and setter handle the whole colour, because a
// graphic is read and written that way here.
Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration) {
  return ValueTweens::Fade(
      graphic, [&graphic] { return graphic.color(); },
      [&graphic](const glm::vec4& value) { graphic.SetColor(value); }, alpha, duration);
}

// Works on the same property as AnchoredPosition and AnchoredX, so running it beside one of them
// makes both write the position.
Tween UiTweens::ShakeAnchoredPosition(RectTransform& rect, const ShakeSettings& shake) {
  return ValueTweens::Shake(
      rect, [&rect] { return rect.anchoredPosition(); },
      [&rect](const glm::vec2& value) { rect.SetAnchoredPosition(value); }, shake);
}

// Selects by widget, not by property: stopping a fade this way also stops a move of the same
// graphic if it was started on that same object.
int UiTweens::Kill(const Object& widget, bool complete) {
  return TweenManager::Of(Engine::Current()).Kill(widget, complete);
}

}  // namespace engine
