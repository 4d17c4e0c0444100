#include "app/DelayedView.h"

#include <algorithm>

namespace app {

GameView& DelayedView::Free() {
  if (count_ == ring_.size()) {
    // Oldest first again, so the new slot goes at the end.
    std::rotate(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(first_), ring_.end());
    first_ = 0;
    ring_.emplace_back();
  }
  return ring_[(first_ + count_) % ring_.size()];
}

void DelayedView::Keep() {
  ++count_;
  const double seenBefore = latest().realTime - delay_;
  // Only the newest view old enough to be seen, and those after it, are kept.
  while (count_ > 1 && At(1).realTime <= seenBefore) {
    first_ = (first_ + 1) % ring_.size();
    --count_;
  }
}

const GameView* DelayedView::seen() const {
  if (count_ == 0) return nullptr;
  const double seenBefore = latest().realTime - delay_;
  return At(0).realTime <= seenBefore ? &At(0) : nullptr;
}

}  // namespace app
