#pragma once

#include "game/menus/AMenu.h"

namespace game {

// The bonus offer shown with the home screen.
class BonusMenu : public AMenu {};

}  // namespace game
