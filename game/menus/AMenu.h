#pragma once

#include "game/core/VantorBehaviour.h"

namespace game {

// A screen: Display shows its object, Hide hides it. Game drives every screen through this
// base, in the fixed order of its state entries; what a screen does there is its own.
class AMenu : public VantorBehaviour {
 public:
  // Game calls it on entering the state this screen belongs to; the base activates the
  // screen's object. An override may fill the screen first and start its tweens.
  virtual void Display();
  // Game calls it on leaving that state (and on every screen at start); the base
  // deactivates the object, which stops the screen's routines.
  virtual void Hide();
  // On entering Home, once the new level's map is built: the screens that show something of
  // the level about to be played refresh it (the home screen, then the HUD).
  virtual void OnLevelBuilt() {}
};

}  // namespace game
