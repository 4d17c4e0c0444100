#pragma once

#include "game/bonuses/Bonus.h"
#include "game/court/Player.h"

namespace game {

// A bonus that is one of the player's flags. Switching it off at the start of a level keeps
// the flag while the bonus is still owned, so a bonus the level excludes stays as it was.
template <bool (Player::*Get)() const, void (Player::*Set)(bool)>
class PlayerFlagBonus : public Bonus {
 public:
  void Activate() override {
    if (Player* runner = player()) (runner->*Set)(true);
    Announce(Name(), true);
  }
  void Deactivate() override {
    if (Player* runner = player()) (runner->*Set)(persistence() != 0 && (runner->*Get)());
    Announce(Name(), false);
  }

 protected:
  // The name in its log lines; a constant of the kind, read on each Activate and Deactivate.
  virtual const char* Name() const = 0;
};

}  // namespace game
