#pragma once

#include "game/bonuses/PlayerFlagBonus.h"

namespace game {

// A player twice the size who knocks opponents down by touching them.
class Giant : public PlayerFlagBonus<&Player::IsGiant, &Player::SetIsGiant> {
  ENGINE_COMPONENT(Giant, PlayerFlagBonus<&Player::IsGiant, &Player::SetIsGiant>);

 protected:
  const char* Name() const override { return "Giant"; }
};

}  // namespace game
