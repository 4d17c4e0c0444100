#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace engine {

// Curves in families of three (in, out, in-out) after Linear; the order is relied on.
// clang-format off
enum class EaseType : std::uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

// Maps linear progress to eased progress. Every curve starts at 0 and ends exactly at 1;
// back and elastic overshoot in between.
class Ease {
 public:
  // Out-quad (the default) and linear are worked out in place, since nearly every tween of
  // a frame uses them; the other curves come from a table.
  static float Evaluate(EaseType type, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (type == EaseType::OutQuad) return t * (2 - t);
    if (type == EaseType::Linear) return t;
    return Curved(type, t);
  }

 private:
  static float Curved(EaseType type, float t);
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::EaseType, "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad",
                  "InOutQuad", "InCubic", "OutCubic", "InOutCubic", "InQuart", "OutQuart",
                  "InOutQuart", "InQuint", "OutQuint", "InOutQuint", "InExpo", "OutExpo",
                  "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "InBack", "OutBack", "InOutBack",
                  "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
                  "InOutBounce");
