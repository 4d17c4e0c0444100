#pragma once

#include <string>

#include "app/GameView.h"

namespace app {

// How the player stands, in one line of the bot's report: what to look at when a level will
// not end.
class PlayerState {
 public:
  // The game state and time scale, the player's position, facing, steering target, life,
  // speed and raised flags, and what holds the ball.
  static std::string Describe(const GameView& view);
};

}  // namespace app
