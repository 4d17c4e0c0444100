#pragma once

#include "game/bonuses/LogBonus.h"

namespace game {

// A snack for the player; it only shows in the log.
class Hotdog : public LogBonus {
  ENGINE_COMPONENT(Hotdog, LogBonus);

 protected:
  const char* Name() const override { return "hotdog"; }
};

}  // namespace game
