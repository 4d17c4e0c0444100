#pragma once

#include "game/bonuses/Bonus.h"

namespace game {

// A bonus with no effect on the court yet: it only announces itself.
class LogBonus : public Bonus {
 public:
  void Activate() override { Announce(Name(), true); }
  void Deactivate() override { Announce(Name(), false); }

 protected:
  // The name in its log lines; a constant of the kind, read on each Activate and Deactivate.
  virtual const char* Name() const = 0;
};

}  // namespace game
