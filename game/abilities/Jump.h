#pragma once

#include <string>

#include "game/abilities/AbilityBase.h"

namespace game {

// A plain jump over trouble; with the duck pet the player hangs in the air a while.
class Jump : public AbilityBase {
  ENGINE_COMPONENT(Jump, AbilityBase);

 public:
  static constexpr float kLift = 7.5f;
  static constexpr float kHangFrom = 0.5f;
  static constexpr float kHangUntil = 1.5f;
  static constexpr int kVariants = 3;

  std::string duckJump;

  static void Reflect(engine::TypeBuilder<Jump>& t) {
    ReflectBase(t);
    t.Field("duckJump", &Jump::duckJump);
  }

  void Ability() override;

 private:
  void SetGravity(bool on) const;
};

}  // namespace game
