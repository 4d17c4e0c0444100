#pragma once

#include "game/bonuses/PlayerFlagBonus.h"

namespace game {

// A burning ball that sets off a fire blast where it hits.
class FireBall : public PlayerFlagBonus<&Player::IsFireBall, &Player::SetIsFireBall> {
  ENGINE_COMPONENT(FireBall, PlayerFlagBonus<&Player::IsFireBall, &Player::SetIsFireBall>);

 protected:
  const char* Name() const override { return "FireBall"; }
};

}  // namespace game
