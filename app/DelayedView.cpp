#include "app/DelayedView.h"

namespace app {

void DelayedView::Take(nlohmann::json dump) {
  const double seenBefore = TakenAt(dump) - delay_;
  line_.push_back(std::move(dump));
  // Only the newest dump old enough to be seen, and those after it, are kept.
  while (line_.size() > 1 && TakenAt(line_[1]) <= seenBefore) line_.pop_front();
}

const nlohmann::json& DelayedView::seen() const {
  static const nlohmann::json nothing;
  if (line_.empty()) return nothing;
  const double seenBefore = TakenAt(line_.back()) - delay_;
  return TakenAt(line_.front()) <= seenBefore ? line_.front() : nothing;
}

}  // namespace app
