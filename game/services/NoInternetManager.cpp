#include "game/services/NoInternetManager.h"

#include "engine/frame/Engine.h"
#include "game/services/NetworkInterfaceProbe.h"

namespace Vantor::GameUtils {

NoInternetManager::NoInternetManager() : probe_(std::make_unique<NetworkInterfaceProbe>()) {}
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
