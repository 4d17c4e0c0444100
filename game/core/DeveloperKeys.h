#pragma once

#include "engine/core/Event.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// Developer shortcuts, added only when the game runs with --dev: W wins and L loses the
// level being played, so the end screens can be reached before a level is played through.
class DeveloperKeys : public VantorBehaviour {
  ENGINE_COMPONENT(DeveloperKeys, VantorBehaviour);

 public:
  // What the keys do, for anyone who has to tell the player.
  static constexpr const char* kDescription = "w wins, l loses the level being played";
  static constexpr char kWin = 'w';
  static constexpr char kLose = 'l';

  // Whether the (lower-case) key does anything.
  static bool Handles(char key) { return key == kWin || key == kLose; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Event<char>& KeyPresses() const;
  static void Press(char key);

  engine::Event<char>::Token token_ = 0;
};

}  // namespace game
