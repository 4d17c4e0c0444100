#pragma once

#include "game/bonuses/PlayerFlagBonus.h"

namespace game {

// A frozen ball that sets off an ice blast where it hits.
class IceBall : public PlayerFlagBonus<&Player::IsIceBall, &Player::SetIsIceBall> {
  ENGINE_COMPONENT(IceBall, PlayerFlagBonus<&Player::IsIceBall, &Player::SetIsIceBall>);

 protected:
  const char* Name() const override { return "IceBall"; }
};

}  // namespace game
