#pragma once

#include <string>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// On a level's map: the keys of the bonuses that level does not allow.
class ExcludeBonus : public VantorBehaviour {
  ENGINE_COMPONENT(ExcludeBonus, VantorBehaviour);

 public:
  std::vector<std::string> bonuses;

  static void Reflect(engine::TypeBuilder<ExcludeBonus>& t) {
    t.Field("bonuses", &ExcludeBonus::bonuses);
  }
};

}  // namespace game
