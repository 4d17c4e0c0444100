#pragma once

#include <nlohmann/json.hpp>

namespace game {
class UI_BossProgress;
}

namespace app {

// The level progress displays as a user sees them: the group of five levels with its bars and
// points, and the home screen's bar toward the next special level.
class ProgressDump {
 public:
  // {visible, bars [fill of each], points [`filled`, `default`, `boss` or the sprite shown],
  // special {visible, fill}}, of the scene's first display.
  static nlohmann::json Progress(const game::UI_BossProgress* group);
};

}  // namespace app
