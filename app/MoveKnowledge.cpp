/*
 * Adds up how long each move's button was on screen and compares that with the learning time.
 */
#include "app/MoveKnowledge.h"

namespace app {

void MoveKnowledge::Watch(const ReusedList<GameView::Ability>& abilities, double now) {
  const double since = lastLook_ ? now - *lastLook_ : 0.0;
  // A gap of 0.6 s adds nothing, rather than 0.5; neither does a first look.
  const double seconds = since > 0 && since <= kLongestLook ? since : 0.0;
  lastLook_ = now;
  for (const GameView::Ability& ability : abilities)
    if (ability.button && ability.button->shown)
      watched_.at(static_cast<std::size_t>(ability.type)) += seconds;
}

bool MoveKnowledge::Knows(game::AbilityType type) const {
  return learnSeconds_ <= 0 || watched_.at(static_cast<std::size_t>(type)) >= learnSeconds_;
}

}  // namespace app
