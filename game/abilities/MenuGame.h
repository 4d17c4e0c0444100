#pragma once

#include "game/menus/AMenu.h"

namespace game {

// The in-game HUD.
class MenuGame : public AMenu {
 public:
  void InitMenuGame() {}
};

}  // namespace game
