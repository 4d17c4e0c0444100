#pragma once

#include <nlohmann/json.hpp>

#include "app/GameView.h"

namespace app {

// The win screen's unlock minigame as a user sees it.
class MinigameDump {
 public:
  // {shown: false} while the panel is hidden; with it shown also the bar's fill, the
  // target's centre and whether a press now would hit.
  static nlohmann::json Minigame(const GameView::Minigame& panel);
};

}  // namespace app
