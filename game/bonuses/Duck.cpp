/*
 * Supplies the player's duck point as the place to ride and matches the flying animation to the
 * player's jump.
 */
#include "game/bonuses/Duck.h"

#include "game/court/CourtSound.h"
#include "game/court/Player.h"

namespace game {

void Duck::Reflect(engine::TypeBuilder<Duck>& t) {
  t.Field("anim", &Duck::anim).Field("duckTransform", &Duck::duckTransform);
}

engine::Transform* Duck::Anchor() const {
  const Player* runner = player();
  return runner ? runner->posDuck.get() : nullptr;
}

void Duck::AnimateDuck() {
  const Player* runner = player();
  if (!runner || !runner->IsBasketDuck()) return;
  const bool jumping = runner->IsJumping();
  // The flag is written both ways, so a call after landing is needed to end the flapping. Each
  // call during a jump asks for another quack.
  With(anim, [jumping](engine::Animator& a) { a.SetBool(fly, jumping); });
  if (jumping) CourtSound::PlayVariant("Duck", 4);
}

}  // namespace game
