/*
 * Produces the demo's progress lines from the game's global objects. Tick is meant to be called
 * after each frame: it follows the start of play on every call, but returns text only when the
 * whole second of the unscaled clock has changed. The remembered start position and last reported
 * second carry over between calls, so one object should serve one run.
 */
#include "app/PlayReport.h"

#include <cmath>
#include <cstdio>

#include "app/GameSession.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/court/Player.h"

namespace app {

std::optional<float> PlayReport::PlayerZ() const {
  const game::Player* player = game::VantorBehaviour::PLAYER.get();
  if (!player) return std::nullopt;
  return player->gameObject().transform().position().z;
}

std::optional<int> PlayReport::Lives() const {
  const game::Player* player = game::VantorBehaviour::PLAYER.get();
  if (!player) return std::nullopt;
  return player->life();
}

std::optional<std::string> PlayReport::Tick(GameSession& session) {
  const game::Game* flow = game::VantorBehaviour::GAME.get();
  const bool playing = flow && flow->state() == game::Game::States::Playing;
  // Leaving play forgets the start, so the next spell of play measures from its own first
  // position. If there is no player yet, the start stays empty and is tried again on the next
  // call.
  if (!playing) startZ_.reset();
  if (playing && !startZ_) startZ_ = PlayerZ();

  const double now = session.engine().clock().unscaledTime();
  const int second = static_cast<int>(std::floor(now));
  // At 60 frames a second, times 3.00 to 3.98 all floor to 3 and give one line. A frame that jumps
  // from 3 to 5 gives a line for 5 and none for 4.
  if (second == reportedSecond_) return std::nullopt;
  reportedSecond_ = second;

  const std::string state =
      flow ? std::string(engine::EnumNames<game::Game::States>::names[static_cast<std::size_t>(
                 flow->state())])
           : "None";
  const game::DataManager* data = game::VantorBehaviour::DATAMANAGER.get();
  const std::optional<int> lives = Lives();
  const std::optional<float> z = PlayerZ();
  // A start at z 2.0 and a player now at 14.5 give 12.5; with either unknown the distance reads 0.
  const float distance = startZ_ && z ? *z - *startZ_ : 0.0f;
  char line[160];
  std::snprintf(line, sizeof line, "%3ds  %-8s level %d  lives %s  distance %.1f m", second,
                state.c_str(), data ? data->GetLevel() : game::DataManager::DEFAULT_LEVEL,
                lives ? std::to_string(*lives).c_str() : "-", distance);
  return std::string(line);
}

}  // namespace app
