#pragma once

#include "game/abilities/AbilityBase.h"

namespace game {

// The player stamps the ground; the blast itself is an event of the stamp's animation.
class Shock : public AbilityBase {
  ENGINE_COMPONENT(Shock, AbilityBase);

 public:
  static constexpr float kStamp = 1.2f;

  static void Reflect(engine::TypeBuilder<Shock>& t) { ReflectBase(t); }

  void Ability() override;
};

}  // namespace game
