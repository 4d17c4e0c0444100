#pragma once

#include "game/core/VantorBehaviour.h"

namespace game {

// A screen: Display shows its object, Hide hides it.
class AMenu : public VantorBehaviour {
 public:
  virtual void Display();
  virtual void Hide();
};

}  // namespace game
