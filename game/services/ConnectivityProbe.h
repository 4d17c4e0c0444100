#pragma once

namespace Vantor::GameUtils {

// Tells whether the device looks online, without sending anything.
class ConnectivityProbe {
 public:
  virtual ~ConnectivityProbe() = default;
  virtual bool Online() = 0;
};

}  // namespace Vantor::GameUtils
