#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace app {

class GameSession;

// What a user could see of the running game, as one JSON object: the seed, time, state,
// level, map, screens, buttons, the stored progress, the player, ball, allies and hoop, and
// the sounds heard since they were last forgotten.
class StateDump {
 public:
  static nlohmann::json Capture(GameSession& session);
  // Starts the next capture's list of sounds afresh.
  static void ForgetSounds(engine::Engine& engine);
  // The value at a dotted path ("map.name", "buttons.0.name"), or null.
  static nlohmann::json At(const nlohmann::json& dump, const std::string& path);
};

}  // namespace app
