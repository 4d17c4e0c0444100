#pragma once

#include <functional>

namespace Vantor::GameUtils {

enum class AdKind { Interstitial, Rewarded };

// Where adverts come from. Time inside a provider is real time, advanced by Tick from the
// main loop (the game clock stands still while an advert shows).
class AdProvider {
 public:
  using ClosedHandler = std::function<void(bool watchedToEnd)>;

  virtual ~AdProvider() = default;

  // May consume a scripted "unavailable" answer, hence not const.
  virtual bool IsReady(AdKind kind) = 0;
  // Shows an advert that IsReady just confirmed; `onClosed` runs once when it closes.
  virtual void Show(AdKind kind, ClosedHandler onClosed) = 0;
  // Real time passing: AdsManager::Update calls it every frame, shown advert or not, with the
  // frame's unscaled delta (0 while the game is out of focus). A closing advert's handler
  // runs inside it; the handler only records the outcome.
  virtual void Tick(float realSeconds) = 0;
  // Takes the showing advert down without calling its handler.
  virtual void Cancel() = 0;
};

}  // namespace Vantor::GameUtils
