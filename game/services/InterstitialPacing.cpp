#include "game/services/InterstitialPacing.h"

#include <algorithm>

namespace Vantor::GameUtils {

// Being on a level means every level before it has been won (or skipped, which pays as a win).
void InterstitialPacing::LevelStarted(int level) {
  level_ = level;
  inLevel_ = true;
  highestWon_ = std::max(highestWon_, level - 1);
}

void InterstitialPacing::LevelFinished(bool won) {
  inLevel_ = false;
  if (won) highestWon_ = std::max(highestWon_, level_);
  repeatedLoss_ = !won && lostLevel_ == level_;
  lostLevel_ = won ? 0 : level_;
}

void InterstitialPacing::AddTime(float realSeconds) {
  if (inLevel_) playSinceAdvert_ += realSeconds;
}

bool InterstitialPacing::Allows(const Rules& rules) const {
  return highestWon_ >= rules.afterLevel && !repeatedLoss_ && playSinceAdvert_ >= rules.interval;
}

}  // namespace Vantor::GameUtils
