#pragma once

#include <nlohmann/json.hpp>

namespace app {

class GameSession;

// What a user could see of the running game, as one JSON object: the seed, time, focus,
// state, level, map, screens, buttons, texts by screen and the stored progress.
class StateDump {
 public:
  static nlohmann::json Capture(GameSession& session);
  // The value at a dotted path ("map.name", "buttons.0.name"), or null.
  static nlohmann::json At(const nlohmann::json& dump, const std::string& path);
};

}  // namespace app
