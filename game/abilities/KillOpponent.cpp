/*
 * Winds up a throw at the nearest opponent the detector lists and releases the ball after kWindUp
 * seconds. With no opponent in range Ability returns before it changes any state. Throw fetches
 * the player, game and ball again at release, as they may have changed during the wind-up.
 */
#include "game/abilities/KillOpponent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "game/core/Game.h"
#include "game/court/Ball.h"
#include "game/court/Character.h"
#include "game/court/Detector.h"
#include "game/court/Player.h"

namespace game {

void KillOpponent::Ability() {
  Player* runner = player();
  if (!runner || !runner->detector || runner->detector->PosOpponent.empty()) return;
  engine::Transform* target = runner->detector->NearCharacter(runner->detector->PosOpponent);
  if (!target) return;
  runner->SetIsKilling(true);
  PutBallInHand(true);
  if (engine::Animator* anim = BodyAnim()) anim->SetTrigger("Pass");
  With(runner->character, [](Character& body) { body.HoldBall(false); });
  // Kept as a Ref so the target is looked up again at release, not held as a raw pointer for 0.3
  // s.
  engine::Ref<engine::Transform> aimed = target;
  InvokeInLevel(kWindUp,
                [this, aimed] { With(aimed, [this](engine::Transform& t) { Throw(t); }); });
}

void KillOpponent::Throw(engine::Transform& target) {
  Player* runner = player();
  Game* flow = game();
  Ball* ball = runner ? runner->ball.get() : nullptr;
  if (!ball || !flow) return;
  ball->ActiveTrail(true);
  ball->AttackOpponent(target);
  ball->transform().SetParent(&flow->transform());
  PlayThrowSounds();
  ball->launchToKill = true;
}

const std::string& KillOpponent::ButtonSprite(const Player& runner) const {
  // The order decides when several bonuses hold at once: fire before electric, electric before
  // ice.
  if (runner.IsFireBall()) return FireKill;
  if (runner.IsElectricBall()) return ThunderKill;
  return runner.IsIceBall() ? IceKill : sprite;
}

}  // namespace game
