/*
 * Sets up the jump shot in one go: flags, facing, stop, HUD, camera, lift and clip. The gauge
 * follows kGaugeDelay later through StartGauge, which checks again that the level is still being
 * played.
 */
#include "game/abilities/ShootBasketBall.h"

#include "engine/animation/Animator.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/abilities/MenuGame.h"
#include "game/core/Cam.h"
#include "game/core/Game.h"
#include "game/court/Character.h"
#include "game/court/Player.h"

namespace game {

void ShootBasketBall::Ability() {
  Player* runner = player();
  if (!runner) return;
  runner->SetIsScoring(true);
  runner->SetIsPreparingShoot(true);
  if (runner->posDunk) {
    glm::vec3 toHoop = runner->posDunk->position() - runner->transform().position();
    // Dropping the height keeps the body upright: an offset of (0, 3, 10) becomes (0, 0, 10), a
    // turn without a backward tilt.
    toHoop.y = 0;
    runner->transform().SetRotation(engine::Rotation::Look(toHoop));
  }
  runner->SetSpeed(0);
  With(runner->character, [](Character& body) { body.HoldBall(false); });
  if (Game* flow = game()) With(flow->menuGame, [](MenuGame& hud) { hud.HideAllUI(true); });
  With(CAM, [](Cam& rig) { rig.CamFollowBall(); });
  if (engine::Rigidbody* rb = runner->Rb())
    rb->AddImpulseAtPosition(glm::vec3(0, kLift, 0), runner->transform().position());
  if (engine::Animator* anim = ScoringAnim()) anim->SetTrigger("Shoot");
  InvokeInLevel(kGaugeDelay, [this] { StartGauge(); });
}

}  // namespace game
