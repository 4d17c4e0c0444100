#pragma once

#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"

namespace game {

// The eight moves, in the order of the ability list, the HUD buttons and the unlocks. The
// member names label the stored unlock flags.
enum class AbilityType : std::int32_t {
  PassAlly = 0,
  ReverseDribble = 1,
  ShootBasket = 2,
  SuperDunk = 3,
  KillOpponent = 4,
  Jump = 5,
  BehindTheBack = 6,
  Shock = 7,
};

constexpr int kAbilityTypeCount = 8;

// The member's name, as the store and the HUD's button names spell it.
std::string AbilityName(AbilityType type);

}  // namespace game

ENGINE_ENUM_NAMES(game::AbilityType, "PassAlly", "ReverseDribble", "ShootBasket", "SuperDunk",
                  "KillOpponent", "Jump", "BehindTheBack", "Shock");
