#pragma once

#include <string>

#include "game/services/AdProvider.h"

namespace Vantor::GameUtils {

// Adverts for play without an advert network: an in-game card with a countdown that the
// window host draws. It closes by itself when the countdown ends. A rewarded card may be
// closed at any moment but pays only when watched to the end; an interstitial card can be
// skipped once `skipAfter` seconds have passed.
class SimulatedAdProvider : public AdProvider {
 public:
  struct Card {
    bool visible = false;
    std::string title;
    float secondsLeft = 0;
    bool closable = false;
  };

  explicit SimulatedAdProvider(float interstitialSeconds = 5, float rewardedSeconds = 8,
                               float skipAfter = 3);

  const Card& card() const { return card_; }
  // The host's close button: ends the advert unwatched; ignored while not closable.
  void Close();

  bool IsReady(AdKind) override { return !card_.visible; }
  void Show(AdKind kind, ClosedHandler onClosed) override;
  void Tick(float realSeconds) override;
  void Cancel() override;

 private:
  void Finish(bool watchedToEnd);

  float interstitialSeconds_;
  float rewardedSeconds_;
  float skipAfter_;
  Card card_;
  float elapsed_ = 0;
  ClosedHandler onClosed_;
};

}  // namespace Vantor::GameUtils
