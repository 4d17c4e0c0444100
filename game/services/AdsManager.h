#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "game/services/AdProvider.h"

namespace Vantor::GameUtils {

// Rewarded and interstitial adverts. While one shows, the engine clock is paused (the game's
// time-scale requests still land, and the latest one applies once the advert closes) and so
// is the music. Every callback runs exactly once, on the main loop: at once when no advert
// can be shown (none ready, one already showing, or this manager inactive), else from Update
// after the advert closes.
//
// An interstitial never comes before the player has played a level to its end since launch,
// and then only once `interstitialInterval` real seconds have passed since the last advert of
// either kind closed, or since launch when none has shown. Time out of focus does not count.
class AdsManager : public engine::Behaviour {
  ENGINE_COMPONENT(AdsManager, engine::Behaviour);

 public:
  // Minimum real seconds from launch, or from the close of the last advert, to an interstitial.
  float interstitialInterval = 30;
  // Off: interstitials are never shown; rewarded adverts still are, as the player asks.
  bool advertsOn = true;

  AdsManager();
  ~AdsManager() override;

  // True when shown; `callback` gets true only if the advert was watched to the end.
  bool ShowRewarded(std::function<void(bool)> callback);
  // Shown when one is ready, adverts are on, a level has been played and the interval has
  // passed. `delai` >= 0 replaces the interval for this call; `force` skips both waits.
  bool ShowInterstitial(std::function<void()> callback, float delai = -1, bool force = false);
  // A level was played to its end (won or lost): interstitials may follow from now on.
  void OnLevelPlayed() { levelPlayed_ = true; }

  bool rewardedVisible() const { return showing_ == AdKind::Rewarded; }
  bool interstitialVisible() const { return showing_ == AdKind::Interstitial; }
  bool AdvertsOn() const { return advertsOn; }
  void SetAdvertsOn(bool on) { advertsOn = on; }

  // By default a scripted provider with nothing queued: no advert is ever ready. An advert
  // still showing on the old provider ends unwatched.
  void SetProvider(std::unique_ptr<AdProvider> provider);
  AdProvider& provider() const { return *provider_; }

  void Update() override;
  // An advert still showing ends unwatched (its callback is dropped if the engine quits).
  void OnDisable() override;

  static void Reflect(engine::TypeBuilder<AdsManager>& t);

 private:
  using Callback = std::function<void(bool)>;

  bool CanOpen() const;
  bool IntervalPassed(float delai) const;
  void Open(AdKind kind, Callback callback);
  void Close(bool watchedToEnd);
  void Pause(bool paused);
  void Run(const Callback& callback, bool result) const;

  std::unique_ptr<AdProvider> provider_;
  std::optional<AdKind> showing_;
  Callback callback_;
  std::optional<bool> closedResult_;  // reported by the provider, delivered in Update
  std::uint64_t showId_ = 0;          // tells a stale close report from the current one
  bool clockWasPaused_ = false;
  bool levelPlayed_ = false;
  double lastAdvertClosedAt_ = 0;  // real time; launch until an advert has closed
};

}  // namespace Vantor::GameUtils
