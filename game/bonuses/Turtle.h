#pragma once

#include "game/core/VantorBehaviour.h"

namespace game {

// A pet that joins the player while its bonus is on.
class Turtle : public VantorBehaviour {
 public:
  // Follows the player's dribble.
  void AnimateTurtle() {}
};

}  // namespace game
