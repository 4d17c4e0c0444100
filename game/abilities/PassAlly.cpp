/*
 * Runs a pass in three timed steps: Ability picks the receiver and starts the wind-up, Throw sends
 * the ball along an arc, and Catch exchanges the two positions and puts the ball back on the
 * player's body. The passing flag spans the whole move, raised in Ability and lowered in Catch.
 */
#include "game/abilities/PassAlly.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Cam.h"
#include "game/core/Game.h"
#include "game/court/Ball.h"
#include "game/court/Character.h"
#include "game/court/Detector.h"
#include "game/court/Player.h"

namespace game {

void PassAlly::Ability() {
  Player* runner = player();
  if (!runner || !runner->detector || runner->detector->PosAlly.empty()) return;
  engine::Transform* target = runner->detector->NearCharacter(runner->detector->PosAlly);
  if (!target) return;
  runner->SetIsPassing(true);
  PutBallInHand(true);
  With(runner->character, [](Character& body) { body.HoldBall(false); });
  if (engine::Animator* anim = BodyAnim()) anim->SetTrigger("Pass");
  // The receiver is kept as a Ref because it is used again after the wind-up and once more after
  // the flight.
  engine::Ref<engine::Transform> receiver = target;
  InvokeInLevel(kWindUp,
                [this, receiver] { With(receiver, [this](engine::Transform& t) { Throw(t); }); });
}

void PassAlly::Throw(engine::Transform& target) {
  Player* runner = player();
  Game* flow = game();
  if (!runner || !runner->ball || !flow) return;
  engine::Transform& ball = runner->ball->transform();
  // Under the game's object the ball no longer moves with the player's body while the arc drives
  // it.
  ball.SetParent(&flow->transform());
  ball.SetLocalRotation(glm::quat(1, 0, 0, 0));
  With(CAM, [](Cam& rig) { rig.CamBallPass(); });
  PlayThrowSounds();
  if (runner->character && runner->character->ChildBall)
    engine::TransformTweens::RotateLocal(*runner->character->ChildBall, glm::vec3(360), kFlight,
                                         engine::RotateMode::FullAngle);
  engine::JumpSettings arc;
  // The end point is taken once, one unit above the receiver: an ally at (2, 0, 30) gives (2, 1,
  // 30). Catch reads the receiver's position afresh.
  arc.end = target.position() + glm::vec3(0, 1, 0);
  arc.power = 3;
  arc.jumps = 1;
  engine::Ref<engine::Transform> receiver = target;
  engine::Ref<PassAlly> self = this;
  engine::TransformTweens::Jump(ball, arc, kFlight)
      .SetEase(engine::EaseType::Linear)
      .SetUpdate(engine::TweenPass::Fixed)
      .OnComplete([self, receiver] {
        With(self, [&receiver](PassAlly& pass) {
          With(receiver, [&pass](engine::Transform& t) { pass.Catch(t); });
        });
      });
}

void PassAlly::Catch(engine::Transform& target) {
  Player* runner = player();
  if (!runner) return;
  // The receiver's x must be read before the swap below, which overwrites it.
  runner->SetT(target.position().x);
  With(CAM, [](Cam& rig) { rig.CamRunner(); });
  // Saved first, because the player's own position is replaced before the receiver is sent to it.
  const glm::vec3 former = runner->transform().position();
  runner->transform().SetPosition(target.position());
  target.SetPosition(former);
  runner->SetIsPassing(false);
  engine::Animator* anim = BodyAnim();
  if (anim && runner->ball) {
    runner->ball->transform().SetParent(&anim->transform());
    runner->ball->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    anim->Rebind();
  }
  With(runner->character, [](Character& body) { body.HoldBall(true); });
  if (anim) anim->SetTrigger("Start");
}

}  // namespace game
