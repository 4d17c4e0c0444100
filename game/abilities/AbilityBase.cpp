/*
 * Drives the steps shared by the player's moves: a trigger raises OnAbilityUse, runs the
 * subclass's Ability and then starts a cooldown that blocks the next trigger. The flag _canUse
 * carries that block from the routine to TriggerAbility. Ability bodies call the remaining helpers
 * for the ball, the animator and the sounds.
 */
#include "game/abilities/AbilityBase.h"

#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "game/court/Ball.h"
#include "game/court/Character.h"
#include "game/court/CourtSound.h"
#include "game/court/Player.h"

namespace game {

namespace {
const glm::vec3 kHandPose{-0.162f, -0.003f, -0.27f};
}  // namespace

void AbilityBase::TriggerAbility() {
  if (!_canUse) return;
  OnAbilityUse.Invoke(cooldownTime);
  Ability();
  StartCooldown();
}

void AbilityBase::StartCooldown() {
  StartRoutine(Cooldown(cooldownTime));
}

engine::Routine AbilityBase::Cooldown(float seconds) {
  _canUse = false;
  co_await engine::WaitForSeconds(seconds);
  _canUse = true;
}

void AbilityBase::PutBallInHand(bool resetRotation) const {
  Player* runner = player();
  if (!runner || !runner->ball || !runner->character || !runner->character->HandRight) return;
  engine::Transform& ball = runner->ball->transform();
  ball.SetParent(runner->character->HandRight.get());
  // glm takes w first, so this is the identity rotation, relative to the hand set as parent above.
  if (resetRotation) ball.SetLocalRotation(glm::quat(1, 0, 0, 0));
  ball.SetLocalPosition(kHandPose);
}

engine::Animator* AbilityBase::BodyAnim() const {
  Player* runner = player();
  return runner && runner->character ? runner->character->anim.get() : nullptr;
}

void AbilityBase::PlayThrowSounds() {
  CourtSound::Play("Launch");
  CourtSound::PlayVariant("ShootMan", 5);
}

}  // namespace game
