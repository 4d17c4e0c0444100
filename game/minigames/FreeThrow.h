#pragma once

#include "game/core/VantorBehaviour.h"

namespace game {

// A free-throw level's series of shots; the ball reports each one here.
class FreeThrow : public VantorBehaviour {
 public:
  virtual void UpdateScore(bool scored);
};

}  // namespace game
