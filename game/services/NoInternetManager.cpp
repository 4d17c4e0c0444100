#include "game/services/NoInternetManager.h"

#include "engine/core/Engine.h"
#include "game/services/BackgroundProbe.h"
#include "game/services/NetworkInterfaceProbe.h"

namespace Vantor::GameUtils {

namespace {
// Listing the network interfaces is a system call of up to a tenth of a millisecond: it runs
// off the frame thread, a little more often than the answer is read.
constexpr std::chrono::milliseconds kProbeInterval{1000};
}  // namespace

NoInternetManager::NoInternetManager()
    : probe_(std::make_unique<BackgroundProbe>(std::make_unique<NetworkInterfaceProbe>(),
                                               kProbeInterval)) {}
NoInternetManager::~NoInternetManager() = default;

void NoInternetManager::Reflect(engine::TypeBuilder<NoInternetManager>& t) {
  t.Field("panel", &NoInternetManager::panel);
}

void NoInternetManager::CheckInternet() {
  const bool offline = !Online();
  if (auto* banner = panel.get()) banner->SetActive(offline);
}

void NoInternetManager::SetProbe(std::unique_ptr<ConnectivityProbe> probe) {
  probe_ = std::move(probe);
  checked_ = false;
}

bool NoInternetManager::Online() {
  const double now = engine::Engine::Current().clock().unscaledTime();
  if (!checked_ || now - checkedAt_ >= kRecheckSeconds) {
    online_ = !probe_ || probe_->Online();
    checkedAt_ = now;
    checked_ = true;
  }
  return online_;
}

}  // namespace Vantor::GameUtils
