#pragma once

#include <nlohmann/json.hpp>

namespace app {

// The in-game HUD as a user sees it: the abilities with their buttons, the button groups and
// the shot gauge.
class HudDump {
 public:
  static nlohmann::json Abilities();
  static nlohmann::json Hud();
  static nlohmann::json Gauge();
};

}  // namespace app
