#pragma once

#include "game/bonuses/PlayerFlagBonus.h"

namespace game {

// A dog that runs along and bites opponents.
class BasketDog : public PlayerFlagBonus<&Player::IsBasketDog, &Player::SetIsBasketDog> {
  ENGINE_COMPONENT(BasketDog, PlayerFlagBonus<&Player::IsBasketDog, &Player::SetIsBasketDog>);

 protected:
  const char* Name() const override { return "BasketDog"; }
};

}  // namespace game
