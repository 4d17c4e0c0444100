#pragma once

#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "game/core/VantorBehaviour.h"

namespace game {

class AbilityBase;

// The player's eight abilities in type order, with their unlock state loaded at start.
class AbilityManager : public VantorBehaviour {
  ENGINE_COMPONENT(AbilityManager, VantorBehaviour);

 public:
  std::vector<engine::Ref<AbilityBase>> abilities;

  static void Reflect(engine::TypeBuilder<AbilityManager>& t);

  void Start() override;

  // Copies each stored unlock flag into the ability, storing the starting ones first.
  void InitAbilities();
  // Rebuilds the list from the abilities on this object and its active children, in type
  // order; a list of the right size is kept.
  void FillListAbilities();
};

}  // namespace game
