/*
 * Switches the screen's whole object; overrides such as UISkin's call these first.
 */
#include "game/menus/AMenu.h"

#include "engine/core/GameObject.h"

namespace game {

void AMenu::Display() {
  gameObject().SetActive(true);
}
void AMenu::Hide() {
  gameObject().SetActive(false);
}

}  // namespace game
