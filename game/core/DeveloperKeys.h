#pragma once

#include "engine/core/Event.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// Developer shortcuts, added only when the game runs with --dev: W wins and L loses the
// level being played, so the end screens can be reached before a level is played through.
class DeveloperKeys : public VantorBehaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Event<char>& KeyPresses() const;
  static void Press(char key);

  engine::Event<char>::Token token_ = 0;
};

}  // namespace game
