#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace app {

// The level progress displays as a user sees them: the group of five levels with its bars and
// points, and the home screen's bar toward the next special level.
class ProgressDump {
 public:
  // {visible, bars [fill of each], points [`filled`, `default`, `boss` or the sprite shown],
  // special {visible, fill}}.
  static nlohmann::json Progress(engine::Engine& engine);
};

}  // namespace app
