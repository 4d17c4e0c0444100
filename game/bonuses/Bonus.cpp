/*
 * Logs a bonus switching on or off, building the text only when debug shows.
 */
#include "game/bonuses/Bonus.h"

#include "engine/core/Log.h"

namespace game {

void Bonus::Announce(const char* name, bool activated) {
  if (!engine::Log::Shows(engine::Log::Level::Debug)) return;
  engine::Log::Debug(std::string(name) + (activated ? " activated" : " deactivated"));
}

}  // namespace game
