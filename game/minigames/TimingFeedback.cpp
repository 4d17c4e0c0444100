/*
 * Builds the button's scale tween and plays the feedback for a poor press, with both tweens on
 * real time so slow motion does not stretch them. PopButton hands its tween back, so a caller can
 * hang the next step on its completion.
 */
#include "game/minigames/TimingFeedback.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ShakeAction.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/core/VantorBehaviour.h"
#include "game/court/Ball.h"
#include "game/court/Player.h"

namespace game {

engine::Tween TimingFeedback::PopButton(engine::Button& button, float scale) {
  return engine::TransformTweens::Scale(button.transform(), glm::vec3(scale), kButtonSeconds)
      .SetUpdate(engine::TweenPass::Frame, engine::TweenTime::Real);
}

void TimingFeedback::Miss(engine::RectTransform* panel) {
  if (panel) {
    engine::ShakeSettings shake;
    shake.duration = 1;
    shake.strength = 100;
    shake.vibrato = 10;
    shake.randomness = 90;
    shake.snapping = false;
    shake.fadeOut = true;
    engine::UiTweens::ShakeAnchoredPosition(*panel, shake)
        .SetUpdate(engine::TweenPass::Frame, engine::TweenTime::Real);
  }
  // Runs without a panel too: the trail goes out even when there is nothing to shake.
  VantorBehaviour::With(VantorBehaviour::PLAYER, [](Player& runner) {
    VantorBehaviour::With(runner.ball, [](Ball& ball) { ball.ActiveTrail(false); });
  });
}

}  // namespace game
