#pragma once

#include "game/services/ConnectivityProbe.h"

namespace Vantor::GameUtils {

// Online when any network interface other than loopback is up and running with an address.
class NetworkInterfaceProbe : public ConnectivityProbe {
 public:
  bool Online() override;
};

}  // namespace Vantor::GameUtils
