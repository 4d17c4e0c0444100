#pragma once

#include "game/core/VantorBehaviour.h"

namespace game {

// A timing minigame the HUD can start.
class UIMinigame : public VantorBehaviour {
  ENGINE_COMPONENT(UIMinigame, VantorBehaviour);

 public:
  virtual void BeginUnlock() {}
};

}  // namespace game
