#pragma once

#include <array>
#include <optional>

#include "app/GameView.h"

namespace app {

// The moves a person knows: one whose button they have watched on the HUD for a while. A
// button never shown is a move they do not know they have.
class MoveKnowledge {
 public:
  // Looks further apart than this have no HUD between them (the screens between levels).
  static constexpr double kLongestLook = 0.5;

  explicit MoveKnowledge(double learnSeconds) : learnSeconds_(learnSeconds) {}

  // The HUD's abilities as the player saw them at `now` (real seconds).
  void Watch(const ReusedList<GameView::Ability>& abilities, double now);
  bool Knows(game::AbilityType type) const;

 private:
  double learnSeconds_;
  std::optional<double> lastLook_;
  // Seconds each move's button has been seen, by type.
  std::array<double, game::kAbilityTypeCount> watched_{};
};

}  // namespace app
