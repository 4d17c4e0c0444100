#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace game {

// The looks the two timing minigames share: their button pops in real time, so it moves at
// its pace whatever the time scale, and a poor press shakes the panel and puts out the
// ball's trail.
class TimingFeedback {
 public:
  static constexpr float kButtonSeconds = 0.1f;

  // Scales the button to `scale` of its unit size.
  static engine::Tween PopButton(engine::Button& button, float scale);
  static void Miss(engine::RectTransform* panel);
};

}  // namespace game
