#pragma once

#include "game/menus/AMenu.h"

namespace game {

// The skin showroom.
class UISkin : public AMenu {};

}  // namespace game
