#pragma once

#include "game/core/VantorBehaviour.h"

namespace game {

// A pet that joins the player while its bonus is on.
class Duck : public VantorBehaviour {
 public:
  // Follows the player's jumps.
  void AnimateDuck() {}
};

}  // namespace game
