/*
 * Names a move by indexing the enum's name table with its value, which must be 0 to 7.
 */
#include "game/abilities/AbilityType.h"

namespace game {

std::string AbilityName(AbilityType type) {
  return std::string(engine::EnumNames<AbilityType>::names[static_cast<std::size_t>(type)]);
}

}  // namespace game
