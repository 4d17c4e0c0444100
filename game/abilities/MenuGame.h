#pragma once

#include "engine/ui/Button.h"
#include "game/menus/AMenu.h"

namespace game {

// The in-game HUD. Its buttons and overlays arrive with the abilities; the court already
// refreshes it and shows its parts.
class MenuGame : public AMenu {
 public:
  engine::Ref<engine::Button> bBack;
  engine::Ref<engine::GameObject> abilityButtonsContainer;

  void InitMenuGame() {}
  void InitPlayMenuGame() {}
  // Re-evaluates which ability buttons show and can be pressed.
  void UpdateUI() {}
  // Everything of the last level is hidden until the next one is played.
  void OnLevelBuilt() override { InitMenuGame(); }
};

}  // namespace game
