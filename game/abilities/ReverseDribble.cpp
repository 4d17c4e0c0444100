/*
 * Plays one of two spin clips and holds the dribbling flag until a delayed call clears it. The
 * turtle flag decides the clip pair, the length of the spin and the button's sprite.
 */
#include "game/abilities/ReverseDribble.h"

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "game/court/CourtSound.h"
#include "game/court/Player.h"

namespace game {

namespace {
constexpr float kSpin = 1;
constexpr float kTurtleSpin = 2;
}  // namespace

void ReverseDribble::Ability() {
  Player* runner = player();
  if (!runner) return;
  CourtSound::Play("Woosh", 0.25f);
  const bool turtle = runner->IsBasketTurtle();
  if (engine::Animator* anim = BodyAnim()) {
    anim->SetTrigger("ReverseDribble");
    // The upper bound is exclusive, so the turtle draws 3 or 4 and a plain dribble 1 or 2.
    anim->SetInteger("DribbleValue", engine::Random::Range(turtle ? 3 : 1, turtle ? 5 : 3));
  }
  runner->SetIsDribbling(true);
  InvokeInLevel(turtle ? kTurtleSpin : kSpin, [this] {
    if (engine::Animator* anim = BodyAnim()) anim->SetInteger("DribbleValue", 0);
    With(PLAYER, [](Player& p) { p.SetIsDribbling(false); });
  });
}

const std::string& ReverseDribble::ButtonSprite(const Player& runner) const {
  return runner.IsBasketTurtle() ? TurtleDribble : sprite;
}

}  // namespace game
