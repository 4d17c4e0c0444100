#pragma once

#include "game/core/VantorBehaviour.h"

namespace game {

// The user's player. Its capability, activity and bonus flags arrive with the court.
class Player : public VantorBehaviour {
 public:
  bool IsGiant() const { return _isGiant; }

 private:
  bool _isGiant = false;
};

}  // namespace game
