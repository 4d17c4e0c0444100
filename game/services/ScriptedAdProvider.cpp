#include "game/services/ScriptedAdProvider.h"

namespace Vantor::GameUtils {

bool ScriptedAdProvider::IsReady(AdKind) {
  if (showing() || queue_.empty()) return false;
  if (queue_.front().result != Result::Unavailable) return true;
  queue_.pop_front();
  return false;
}

// Shown without a ready outcome, the advert closes unwatched at the next tick.
void ScriptedAdProvider::Show(AdKind kind, ClosedHandler onClosed) {
  current_ = Outcome{Result::CloseEarly, 0};
  if (!queue_.empty()) {
    current_ = queue_.front();
    queue_.pop_front();
  }
  shown_.push_back(kind);
  elapsed_ = 0;
  onClosed_ = std::move(onClosed);
}

// Closes at the first tick that reaches the outcome's length, so never inside Show.
void ScriptedAdProvider::Tick(float realSeconds) {
  if (!showing()) return;
  elapsed_ += realSeconds;
  if (elapsed_ < current_.seconds) return;
  ClosedHandler onClosed = std::move(onClosed_);
  onClosed_ = nullptr;
  onClosed(current_.result == Result::Reward);
}

}  // namespace Vantor::GameUtils
