#pragma once

#include <string>

#include "game/abilities/AbilityBase.h"

namespace game {

// A spin dribble during which the player counts as dribbling; longer with the turtle pet.
class ReverseDribble : public AbilityBase {
 public:
  std::string TurtleDribble;

  static void Reflect(engine::TypeBuilder<ReverseDribble>& t) {
    ReflectBase(t);
    t.Field("TurtleDribble", &ReverseDribble::TurtleDribble);
  }

  void Ability() override;
  const std::string& ButtonSprite(const Player& runner) const override;
};

}  // namespace game
