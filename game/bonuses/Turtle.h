#pragma once

#include "engine/assets/TypeBuilder.h"
#include "game/bonuses/RidingPet.h"

namespace game {

// The turtle pet: rides on the player and spins while the player dribbles.
class Turtle : public RidingPet {
  ENGINE_COMPONENT(Turtle, RidingPet);

 public:
  static constexpr int isTurning = engine::Animator::StringToHash("IsTurning");

  engine::Ref<engine::Transform> turtleTransform;

  static void Reflect(engine::TypeBuilder<Turtle>& t);

  // Follows the player's dribble; nothing unless the turtle bonus is on.
  void AnimateTurtle();

 protected:
  engine::Transform* Model() const override { return turtleTransform.get(); }
  engine::Transform* Anchor() const override;
};

}  // namespace game
