/*
 * Runs a countdown card in place of an advert. Show starts it, Tick counts it down, and the card
 * ends through Finish, which reports whether it was watched to the end, or through Cancel, which
 * reports nothing.
 */
#include "game/services/SimulatedAdProvider.h"

#include <algorithm>

namespace Vantor::GameUtils {

SimulatedAdProvider::SimulatedAdProvider(float interstitialSeconds, float rewardedSeconds,
                                         float skipAfter)
    : interstitialSeconds_(interstitialSeconds),
      rewardedSeconds_(rewardedSeconds),
      skipAfter_(skipAfter) {}

void SimulatedAdProvider::Show(AdKind kind, ClosedHandler onClosed) {
  const bool rewarded = kind == AdKind::Rewarded;
  card_.visible = true;
  card_.title = rewarded ? "Watch to the end for your reward" : "Advert";
  card_.secondsLeft = rewarded ? rewardedSeconds_ : interstitialSeconds_;
  card_.closable = rewarded;
  elapsed_ = 0;
  onClosed_ = std::move(onClosed);
}

void SimulatedAdProvider::Tick(float realSeconds) {
  if (!card_.visible) return;
  elapsed_ += realSeconds;
  card_.secondsLeft = std::max(0.0f, card_.secondsLeft - realSeconds);
  // With the default times, an interstitial becomes closable at 3 seconds with 2 left; a rewarded
  // card is closable from the start.
  if (elapsed_ >= skipAfter_) card_.closable = true;
  if (card_.secondsLeft <= 0) Finish(true);
}

void SimulatedAdProvider::Close() {
  if (card_.visible && card_.closable) Finish(false);
}

void SimulatedAdProvider::Cancel() {
  card_.visible = false;
  onClosed_ = nullptr;
}

void SimulatedAdProvider::Finish(bool watchedToEnd) {
  // Taken out first because Cancel clears the member. The card is already hidden when the handler
  // runs, so the handler may show another.
  ClosedHandler onClosed = std::move(onClosed_);
  Cancel();
  if (onClosed) onClosed(watchedToEnd);
}

}  // namespace Vantor::GameUtils
