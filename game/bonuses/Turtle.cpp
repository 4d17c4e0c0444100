/*
 * Supplies the riding behaviour with the player's turtle anchor, looked up on each call and null
 * while there is no player, and passes the dribble on to the animator.
 */
#include "game/bonuses/Turtle.h"

#include "game/court/Player.h"

namespace game {

void Turtle::Reflect(engine::TypeBuilder<Turtle>& t) {
  t.Field("anim", &Turtle::anim).Field("turtleTransform", &Turtle::turtleTransform);
}

engine::Transform* Turtle::Anchor() const {
  const Player* runner = player();
  return runner ? runner->posTurtle.get() : nullptr;
}

void Turtle::AnimateTurtle() {
  const Player* runner = player();
  if (!runner || !runner->IsBasketTurtle()) return;
  const bool dribbling = runner->IsDribbling();
  // Written on each call, so the end of a dribble clears the flag too.
  With(anim, [dribbling](engine::Animator& a) { a.SetBool(isTurning, dribbling); });
}

}  // namespace game
