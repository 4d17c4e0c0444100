#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace app {

class GameSession;
struct GameView;

// What a user could see of the running game, as one JSON object: the seed, time, focus,
// state, level, map, screens, buttons, texts by screen, the stored progress, the keys whose
// changes are not on disk yet, the player, ball, allies, hoop, opponents, obstacles and
// tutorial hint, the sounds heard since they were last forgotten, the HUD, skins, bonuses, pets,
// the unlock minigame and the level progress displays, and on a free-throw level the series.
class StateDump {
 public:
  static nlohmann::json Capture(GameSession& session);
  // The whole dump, its entries for what a view holds written from `view`, read from the session
  // just now.
  static nlohmann::json Capture(GameSession& session, const GameView& view);
  // Top-level keys of a dump ("state", "buttons", "freeThrow", ...).
  using Keys = std::span<const std::string_view>;
  // Only the entries named, each as the whole dump has it: for a reader that looks many times
  // a second at a few of them.
  static nlohmann::json Capture(GameSession& session, Keys keys);
  // Starts the next capture's list of sounds afresh.
  static void ForgetSounds(engine::Engine& engine);
  // The value at a dotted path ("map.name", "buttons.0.name"), or null. Throws
  // std::invalid_argument for an index too large to be one.
  static nlohmann::json At(const nlohmann::json& dump, const std::string& path);
  // The dump as one line of JSON. Text that is not UTF-8 (a damaged store's, say) is written
  // with replacement characters rather than stopping the run.
  static std::string Text(const nlohmann::json& dump);
};

}  // namespace app
