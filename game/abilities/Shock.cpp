/*
 * Halts the player for the stamp, then undoes the shock state after kStamp.
 */
#include "game/abilities/Shock.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "game/court/Character.h"
#include "game/court/Player.h"
#include "game/court/PlayerFX.h"

namespace game {

void Shock::Ability() {
  Player* runner = player();
  if (!runner) return;
  runner->SetIsShock(true);
  // Momentum from the run would otherwise carry the body along during the stamp.
  if (engine::Rigidbody* rb = runner->Rb()) rb->SetVelocity(glm::vec3(0));
  if (engine::Animator* anim = BodyAnim()) anim->SetTrigger("Bait");
  With(runner->character, [](Character& body) { body.HoldBall(false); });
  PutBallInHand(true);
  // Pairs with the calls above: the shock flag drops, HoldBall returns to true and the nova effect
  // is hidden.
  InvokeInLevel(kStamp, [] {
    With(PLAYER, [](Player& p) {
      p.SetIsShock(false);
      With(p.character, [](Character& body) { body.HoldBall(true); });
      With(p.playerFX, [](PlayerFX& fx) { PlayerFX::Show(fx.psNova, false); });
    });
  });
}

}  // namespace game
