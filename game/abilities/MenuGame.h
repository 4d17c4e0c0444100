#pragma once

#include "game/menus/AMenu.h"

namespace game {

// The in-game HUD.
class MenuGame : public AMenu {
 public:
  void InitMenuGame() {}
  // Everything of the last level is hidden until the next one is played.
  void OnLevelBuilt() override { InitMenuGame(); }
};

}  // namespace game
