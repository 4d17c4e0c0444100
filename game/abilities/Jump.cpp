#include "game/abilities/Jump.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/court/Character.h"
#include "game/court/Player.h"

namespace game {

void Jump::Ability() {
  Player* runner = player();
  if (!runner) return;
  runner->SetIsJumping(true);
  engine::Animator* anim = BodyAnim();
  if (anim && anim->GetBool("HoldBall")) PutBallInHand(false);
  With(runner->character, [](Character& body) { body.HoldBall(false); });
  if (anim) {
    anim->SetInteger("JumpValue", engine::Random::Range(1, kVariants + 1));
    anim->SetTrigger("Jump");
  }
  if (engine::Rigidbody* rb = runner->Rb())
    rb->AddImpulseAtPosition(glm::vec3(0, kLift, 0), transform().position());
  if (!runner->IsBasketDuck()) return;
  InvokeCallback(kHangFrom, [this] { SetGravity(false); });
  InvokeCallback(kHangUntil, [this] { SetGravity(true); });
}

void Jump::SetGravity(bool on) const {
  if (Player* runner = player())
    if (engine::Rigidbody* rb = runner->Rb()) rb->useGravity = on;
}

const std::string& Jump::ButtonSprite(const Player& runner) const {
  return runner.IsBasketDuck() ? duckJump : sprite;
}

}  // namespace game
