#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "game/abilities/AbilityBase.h"

namespace game {

// A plain jump over trouble; with the duck pet the player hangs in the air a while.
class Jump : public AbilityBase {
 public:
  static constexpr float kLift = 7.5f;
  // With the duck the jump keeps its height and shape and only hangs this long at the top.
  static constexpr float kHangSeconds = 1;
  static constexpr int kVariants = 3;

  std::string duckJump;

  static void Reflect(engine::TypeBuilder<Jump>& t) {
    ReflectBase(t);
    t.Field("duckJump", &Jump::duckJump);
  }

  void Ability() override;
  const std::string& ButtonSprite(const Player& runner) const override;

 private:
  engine::Routine HangAtTheTop(int attempt);
  void Hang(bool on) const;
  bool Falling() const;
};

}  // namespace game
