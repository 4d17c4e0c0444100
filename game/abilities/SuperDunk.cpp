/*
 * Prepares the dunk, waits kGaugeDelay, then opens the gauge and flies the player to the hoop. A
 * second, shorter move follows the flight and brings the player down.
 */
#include "game/abilities/SuperDunk.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Cam.h"
#include "game/court/Ball.h"
#include "game/court/Character.h"
#include "game/court/Player.h"

namespace game {

namespace {
const glm::vec3 kWideOffset{1, 2, 0.5f};
}  // namespace

void SuperDunk::Ability() {
  Player* runner = player();
  if (!runner) return;
  runner->SetIsScoring(true);
  runner->SetSpeed(0);
  With(runner->ball, [](Ball& ball) { ball.ActiveTrail(true); });
  With(runner->character, [](Character& body) { body.HoldBall(false); });
  PutBallInHand(false);
  With(CAM, [](Cam& rig) { rig.CamBasketHoop(); });
  InvokeInLevel(kGaugeDelay, [this] { TakeOff(); });
}

void SuperDunk::TakeOff() {
  StartGauge();
  Player* runner = player();
  if (!runner || !runner->posDunk) return;
  // The upper bound is exclusive, so the added one lets variant 5 be drawn.
  const int variant = engine::Random::Range(1, kVariants + 1);
  if (engine::Animator* anim = ScoringAnim()) {
    anim->SetTrigger("Dunk");
    anim->SetInteger("DunkValue", variant);
  }
  glm::vec3 target = runner->posDunk->position();
  // With the dunk point at (0, 3, 50), the wide variant flies to (1, 5, 50.5).
  if (variant == kWideVariant) target += kWideOffset;
  engine::Ref<Player> flying = runner;
  engine::TransformTweens::Move(runner->transform(), target, kFlight).OnComplete([flying] {
    With(flying, [](Player& p) {
      if (!p.posDunk) return;
      // Settles at x 0 and y 0, keeping just the dunk point's z, so the sideways and upward offset
      // of the wide variant is gone too.
      engine::TransformTweens::Move(p.transform(), {0, 0, p.posDunk->position().z}, kSettle)
          .SetEase(engine::EaseType::Linear);
    });
  });
}

}  // namespace game
