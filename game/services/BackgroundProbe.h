#pragma once

#include <chrono>
#include <memory>

#include "engine/core/BackgroundCheck.h"
#include "game/services/ConnectivityProbe.h"

namespace Vantor::GameUtils {

// Runs another probe on a thread of its own, so that asking costs the frame a load. Until the
// first answer is in, the device counts as online: the banner never shows by mistake.
class BackgroundProbe : public ConnectivityProbe {
 public:
  BackgroundProbe(std::unique_ptr<ConnectivityProbe> probe, std::chrono::milliseconds interval);

  bool Online() override { return check_.Latest().value_or(true); }

 private:
  std::unique_ptr<ConnectivityProbe> probe_;
  engine::BackgroundCheck check_;  // after probe_, so its thread stops before probe_ goes
};

}  // namespace Vantor::GameUtils
