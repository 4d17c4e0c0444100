#pragma once

#include "game/bonuses/PlayerFlagBonus.h"

namespace game {

// A turtle that rides on the player and spins up a tornado with the dribble.
class BasketTurtle : public PlayerFlagBonus<&Player::IsBasketTurtle, &Player::SetIsBasketTurtle> {
  ENGINE_COMPONENT(BasketTurtle,
                   PlayerFlagBonus<&Player::IsBasketTurtle, &Player::SetIsBasketTurtle>);

 protected:
  const char* Name() const override { return "BasketTurtle"; }
};

}  // namespace game
