#pragma once

#include "game/bonuses/PlayerFlagBonus.h"

namespace game {

// A charged ball that sets off a lightning blast where it hits.
class ElectricBall : public PlayerFlagBonus<&Player::IsElectricBall, &Player::SetIsElectricBall> {
  ENGINE_COMPONENT(ElectricBall,
                   PlayerFlagBonus<&Player::IsElectricBall, &Player::SetIsElectricBall>);

 protected:
  const char* Name() const override { return "ElectricBall"; }
};

}  // namespace game
