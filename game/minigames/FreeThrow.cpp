#include "game/minigames/FreeThrow.h"

namespace game {

void FreeThrow::UpdateScore(bool /*scored*/) {}

}  // namespace game
