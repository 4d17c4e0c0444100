#pragma once

#include "game/core/VantorBehaviour.h"

namespace game {

// A timing minigame the HUD can start.
class UIMinigame : public VantorBehaviour {
 public:
  // Starts the minigame from its beginning: a scoring move calls it on the HUD's gauge just
  // before showing it, in slow motion; it may reset its own needle and state only.
  virtual void BeginUnlock() {}
};

}  // namespace game
