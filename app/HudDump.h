#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "app/GameView.h"

namespace app {

// The in-game HUD as a user sees it: the abilities with their buttons, the button groups and
// the shot gauge.
class HudDump {
 public:
  static nlohmann::json Abilities(const ReusedList<GameView::Ability>& abilities);
  static nlohmann::json Hud();
  static nlohmann::json Gauge(const std::optional<GameView::Gauge>& gauge);
};

}  // namespace app
