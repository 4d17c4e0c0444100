#pragma once

#include <memory>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/services/ConnectivityProbe.h"

namespace Vantor::GameUtils {

// Shows an offline banner (it never blocks play) while the device is offline. The answer is
// cached for a couple of real seconds, as the home screen asks every frame; the system probe
// itself runs off the frame thread.
class NoInternetManager : public engine::Behaviour {
  ENGINE_COMPONENT(NoInternetManager, engine::Behaviour);

 public:
  static constexpr double kRecheckSeconds = 2;

  engine::Ref<engine::GameObject> panel;

  NoInternetManager();
  ~NoInternetManager() override;

  void CheckInternet();
  // Replaces the probe (tests inject their own) and forgets the cached answer.
  void SetProbe(std::unique_ptr<ConnectivityProbe> probe);

  static void Reflect(engine::TypeBuilder<NoInternetManager>& t);

 private:
  bool Online();

  std::unique_ptr<ConnectivityProbe> probe_;
  bool online_ = true;
  double checkedAt_ = 0;
  bool checked_ = false;
};

}  // namespace Vantor::GameUtils
