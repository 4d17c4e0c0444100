#pragma once

#include <string>

#include "game/abilities/AbilityBase.h"

namespace game {

// Throws the ball at the nearest opponent in range, knocking down what it strikes.
class KillOpponent : public AbilityBase {
 public:
  static constexpr float kWindUp = 0.3f;

  std::string FireKill;
  std::string IceKill;
  std::string ThunderKill;

  static void Reflect(engine::TypeBuilder<KillOpponent>& t) {
    ReflectBase(t);
    t.Field("FireKill", &KillOpponent::FireKill)
        .Field("IceKill", &KillOpponent::IceKill)
        .Field("ThunderKill", &KillOpponent::ThunderKill);
  }

  void Ability() override;
  const std::string& ButtonSprite(const Player& runner) const override;

 private:
  void Throw(engine::Transform& target);
};

}  // namespace game
