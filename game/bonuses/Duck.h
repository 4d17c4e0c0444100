#pragma once

#include "engine/assets/TypeBuilder.h"
#include "game/bonuses/RidingPet.h"

namespace game {

// The duck pet: rides on the player and flaps and quacks through its jumps.
class Duck : public RidingPet {
  ENGINE_COMPONENT(Duck, RidingPet);

 public:
  static constexpr int fly = engine::Animator::StringToHash("Fly");

  engine::Ref<engine::Transform> duckTransform;

  static void Reflect(engine::TypeBuilder<Duck>& t);

  // Follows the player's jumps; nothing unless the duck bonus is on.
  void AnimateDuck();

 protected:
  engine::Transform* Model() const override { return duckTransform.get(); }
  engine::Transform* Anchor() const override;
};

}  // namespace game
