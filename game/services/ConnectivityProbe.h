#pragma once

namespace Vantor::GameUtils {

// Tells whether the device looks online, without sending anything.
class ConnectivityProbe {
 public:
  virtual ~ConnectivityProbe() = default;
  // Whether the device looks online now. BackgroundProbe calls it on its own thread, every
  // few seconds; it may be slow, but must touch nothing of the scene or the engine.
  virtual bool Online() = 0;
};

}  // namespace Vantor::GameUtils
