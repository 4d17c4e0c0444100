#include "game/services/AdsManager.h"

#include <utility>

#include "engine/audio/AudioService.h"
#include "engine/core/Guard.h"
#include "engine/frame/Engine.h"
#include "game/services/AudioPreferences.h"
#include "game/services/ScriptedAdProvider.h"

namespace Vantor::GameUtils {

namespace {
engine::Clock& Clock() {
  return engine::Engine::Current().clock();
}
}  // namespace

AdsManager::AdsManager() : provider_(std::make_unique<ScriptedAdProvider>()) {}
AdsManager::~AdsManager() = default;

void AdsManager::Reflect(engine::TypeBuilder<AdsManager>& t) {
  t.Field("interstitialInterval", &AdsManager::interstitialInterval);
  t.Field("interstitialsAfterLevel", &AdsManager::interstitialsAfterLevel, 0, 1000000);
  t.Field("advertsOn", &AdsManager::advertsOn);
}

void AdsManager::SetProvider(std::unique_ptr<AdProvider> provider) {
  if (showing_) {
    provider_->Cancel();
    Close(false);
  }
  provider_ = std::move(provider);
}

bool AdsManager::ShowRewarded(std::function<void(bool)> callback) {
  if (!CanOpen() || !provider_->IsReady(AdKind::Rewarded)) {
    Run(callback, {}, false);
    return false;
  }
  Open(AdKind::Rewarded, std::move(callback), {});
  return true;
}

// The callback is kept as it comes: wrapping it to take the result would not fit
// std::function's own storage, and cost an allocation at every level start.
bool AdsManager::ShowInterstitial(std::function<void()> callback, float delai, bool force) {
  const bool allowed = CanOpen() && advertsOn && (force || PacingAllows(delai));
  if (!allowed || !provider_->IsReady(AdKind::Interstitial)) {
    Run({}, callback, false);
    return false;
  }
  Open(AdKind::Interstitial, {}, std::move(callback));
  return true;
}

// An advert needs Update to run until it closes.
bool AdsManager::CanOpen() const {
  return !showing_ && isActiveAndEnabled();
}

bool AdsManager::PacingAllows(float delai) const {
  return pacing_.Allows({delai >= 0 ? delai : interstitialInterval, interstitialsAfterLevel});
}

void AdsManager::Open(AdKind kind, Callback callback, std::function<void()> done) {
  showing_ = kind;
  ++shown_[static_cast<std::size_t>(kind)];
  callback_ = std::move(callback);
  done_ = std::move(done);
  closedResult_.reset();
  Pause(true);
  const std::uint64_t id = ++showId_;
  provider_->Show(kind, [this, id](bool watchedToEnd) {
    if (id == showId_ && showing_) closedResult_ = watchedToEnd;
  });
}

// Out of focus the clock passes no time, so only time a player spends in a level counts.
void AdsManager::Update() {
  const float seconds = Clock().unscaledDeltaTime();
  provider_->Tick(seconds);
  pacing_.AddTime(seconds);
  if (closedResult_) Close(*closedResult_);
}

void AdsManager::OnDisable() {
  if (!showing_) return;
  provider_->Cancel();
  if (engine::Engine::Current().quitting()) {
    callback_ = nullptr;
    done_ = nullptr;
  }
  Close(false);
}

void AdsManager::Close(bool watchedToEnd) {
  const AdKind kind = *showing_;
  showing_.reset();
  closedResult_.reset();
  Pause(false);
  pacing_.AdvertClosed();
  const Callback callback = std::exchange(callback_, nullptr);
  const std::function<void()> done = std::exchange(done_, nullptr);
  Run(callback, done, kind == AdKind::Rewarded && watchedToEnd);
}

// Pausing keeps the clock's state from before the advert, to give it back on close; the
// music comes back only if the player has it on.
void AdsManager::Pause(bool paused) {
  engine::Clock& clock = Clock();
  if (paused) clockWasPaused_ = clock.paused();
  clock.SetPaused(paused || clockWasPaused_);
  engine::AudioService::Of(engine::Engine::Current())
      .PauseMusic(paused || !AudioPreferences::MusicOn());
}

void AdsManager::Run(const Callback& callback, const std::function<void()>& done,
                     bool result) const {
  if (callback) engine::Guard::Run(this, "advert callback", [&] { callback(result); });
  if (done) engine::Guard::Run(this, "advert callback", [&] { done(); });
}

}  // namespace Vantor::GameUtils
