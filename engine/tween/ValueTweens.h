#pragma once

#include <algorithm>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <utility>

#include "engine/tween/ShakeAction.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Colour, fade, fill and shake tweens over any getter and setter, on the current engine,
// for widgets and anything else that keeps such values. Each ends with `target`.
class ValueTweens {
 public:
  template <class GetColor, class SetColor>
  static Tween Color(const Object& target, GetColor getColor, SetColor setColor,
                     const glm::vec4& end, float duration) {
    return Manager().To(target, std::move(getColor), std::move(setColor), end, duration);
  }

  // Tweens only the alpha of a colour; the other channels keep whatever they hold.
  template <class GetColor, class SetColor>
  static Tween Fade(const Object& target, GetColor getColor, SetColor setColor, float alpha,
                    float duration) {
    auto getAlpha = [getColor] { return static_cast<glm::vec4>(getColor()).w; };
    auto setAlpha = [getColor, setColor](float value) {
      glm::vec4 colour = getColor();
      colour.w = value;
      setColor(colour);
    };
    return Manager().To(target, getAlpha, setAlpha, alpha, duration);
  }

  // A fill amount stays in [0, 1] even through an overshooting ease.
  template <class GetFill, class SetFill>
  static Tween Fill(const Object& target, GetFill getFill, SetFill setFill, float end,
                    float duration) {
    auto setClamped = [setFill](float value) { setFill(std::clamp(value, 0.0f, 1.0f)); };
    return Manager().To(target, std::move(getFill), setClamped, std::clamp(end, 0.0f, 1.0f),
                        duration);
  }

  // Shakes a 2D position about where it stands at the first update; linear unless told.
  template <class GetPosition, class SetPosition>
  static Tween Shake(const Object& target, GetPosition getPosition, SetPosition setPosition,
                     const ShakeSettings& shake) {
    return Manager()
        .Start<ShakeAction<GetPosition, SetPosition>>(
            &target, shake.duration, std::move(getPosition), std::move(setPosition), shake)
        .SetEase(EaseType::Linear);
  }

 private:
  static TweenManager& Manager() { return TweenManager::Of(Engine::Current()); }
};

}  // namespace engine
