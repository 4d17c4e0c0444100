#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "game/services/AdProvider.h"
#include "game/services/InterstitialPacing.h"

namespace Vantor::GameUtils {

// Rewarded and interstitial adverts. While one shows, the engine clock is paused (the game's
// time-scale requests still land, and the latest one applies once the advert closes) and so
// is the music. Every callback runs exactly once, on the main loop: at once when no advert
// can be shown (none ready, one already showing, or this manager inactive), else from Update
// after the advert closes.
//
// Interstitials are paced for a new player (see InterstitialPacing): none until level
// `interstitialsAfterLevel` has been won, none right after a second loss in a row on one
// level, and at most one per `interstitialInterval` seconds spent in levels, counted from the
// close of the last advert of either kind, or from launch. Rewarded adverts show whenever the
// player asks for one.
class AdsManager : public engine::Behaviour {
  ENGINE_COMPONENT(AdsManager, engine::Behaviour);

 public:
  // Minimum seconds in levels from launch, or from the close of the last advert, to an
  // interstitial.
  float interstitialInterval = 60;
  // No interstitial until this level has been won.
  int interstitialsAfterLevel = 3;
  // Off: interstitials are never shown; rewarded adverts still are, as the player asks.
  bool advertsOn = true;

  AdsManager();
  ~AdsManager() override;

  // True when shown; `callback` gets true only if the advert was watched to the end.
  bool ShowRewarded(std::function<void(bool)> callback);
  // Shown when one is ready, adverts are on and the pacing allows one. `delai` >= 0 replaces
  // the interval for this call; `force` skips the pacing.
  bool ShowInterstitial(std::function<void()> callback, float delai = -1, bool force = false);
  // A level starts and ends: the pacing counts the time between and what the player won.
  void OnLevelStarted(int level) { pacing_.LevelStarted(level); }
  void OnLevelFinished(bool won) { pacing_.LevelFinished(won); }

  bool rewardedVisible() const { return showing_ == AdKind::Rewarded; }
  bool interstitialVisible() const { return showing_ == AdKind::Interstitial; }
  std::optional<AdKind> showing() const { return showing_; }
  // Adverts of that kind shown since launch.
  int shownCount(AdKind kind) const { return shown_[static_cast<std::size_t>(kind)]; }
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
  bool PacingAllows(float delai) const;
  // One of `callback` (told whether the advert was watched to the end) and `done` is set.
  void Open(AdKind kind, Callback callback, std::function<void()> done);
  void Close(bool watchedToEnd);
  void Pause(bool paused);
  void Run(const Callback& callback, const std::function<void()>& done, bool result) const;

  std::unique_ptr<AdProvider> provider_;
  std::optional<AdKind> showing_;
  Callback callback_;
  std::function<void()> done_;
  std::optional<bool> closedResult_;  // reported by the provider, delivered in Update
  std::uint64_t showId_ = 0;          // tells a stale close report from the current one
  bool clockWasPaused_ = false;
  InterstitialPacing pacing_;
  std::array<int, 2> shown_{};  // by AdKind
};

}  // namespace Vantor::GameUtils
