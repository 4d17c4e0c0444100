/*
 * Slows the player to kCheckSpeed for 0.3 s, then sprints for 0.75 s, so the move ends about 1.05
 * s after it began.
 */
#include "game/abilities/BehindTheBack.h"

#include "engine/animation/Animator.h"
#include "game/court/Player.h"

namespace game {

void BehindTheBack::Ability() {
  Player* runner = player();
  if (!runner) return;
  if (engine::Animator* anim = BodyAnim()) anim->SetTrigger("BehindTheBack");
  runner->SetSpeed(kCheckSpeed);
  InvokeInLevel(kCheck, [this] {
    Sprint(true);
    InvokeInLevel(kSprint, [this] { Sprint(false); });
  });
}

void BehindTheBack::Sprint(bool on) {
  Player* runner = player();
  if (!runner) return;
  runner->SetIsCharging(on);  // the setter runs the speed wind
  // A player who is scoring when the sprint ends gets speed 0 instead of the running pace.
  runner->SetSpeed(on ? kSprintSpeed : (runner->IsScoring() ? 0 : kRunSpeed));
  if (engine::Animator* anim = BodyAnim()) anim->speed = on ? 1.5f : 1.0f;
}

}  // namespace game
