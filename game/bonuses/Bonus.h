#pragma once

#include <string>

#include "engine/assets/TypeBuilder.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// A power-up taken before a level. `persistence` is 0 while it is not owned, the number of
// finished levels it still lasts, or -1 for ever.
class Bonus : public VantorBehaviour {
 public:
  std::string key;
  // The name of its icon in the sprite library.
  std::string sprite;
  int cost = 0;

  // Every kind registers the same designer fields.
  template <class Kind>
  static void Reflect(engine::TypeBuilder<Kind>& t) {
    t.Field("key", &Bonus::key).Field("sprite", &Bonus::sprite).Field("cost", &Bonus::cost);
  }

  int persistence() const { return _persistence; }
  void SetPersistence(int value) { _persistence = value; }

  // The bonus takes effect: BonusModule calls it on entering Playing for each owned bonus the
  // map allows (after every Deactivate), and the offer when a rewarded advert grants it. It
  // may change the player and its own objects, and must bear a second call without a
  // Deactivate between.
  virtual void Activate() = 0;
  // The bonus lets go: BonusModule calls it on every bonus on entering Playing, owned or not,
  // before the Activate calls. A kind that is still owned may keep its effect (a flag).
  virtual void Deactivate() = 0;

 protected:
  // The log line "<name> activated" or "<name> deactivated".
  static void Announce(const char* name, bool activated);

 private:
  int _persistence = 0;
};

}  // namespace game
