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
  virtual void Tick(float realSeconds) = 0;
  // Takes the showing advert down without calling its handler.
  virtual void Cancel() = 0;
};

}  // namespace Vantor::GameUtils
