#pragma once

#include "game/bonuses/PlayerFlagBonus.h"

namespace game {

// A duck that rides on the player and keeps its jumps aloft.
class BasketDuck : public PlayerFlagBonus<&Player::IsBasketDuck, &Player::SetIsBasketDuck> {
  ENGINE_COMPONENT(BasketDuck, PlayerFlagBonus<&Player::IsBasketDuck, &Player::SetIsBasketDuck>);

 protected:
  const char* Name() const override { return "BasketDuck"; }
};

}  // namespace game
