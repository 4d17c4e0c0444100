#pragma once

#include "game/bonuses/LogBonus.h"

namespace game {

// A bear companion still to come; it only shows in the log.
class Bear : public LogBonus {
  ENGINE_COMPONENT(Bear, LogBonus);

 protected:
  const char* Name() const override { return "bear"; }
};

}  // namespace game
