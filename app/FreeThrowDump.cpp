#include "app/FreeThrowDump.h"

#include "engine/core/GameObject.h"
#include "game/abilities/MenuGame.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/minigames/FreeThrow.h"
#include "game/minigames/FreeThrowUI.h"

namespace app {

namespace {

nlohmann::json Markers(const game::FreeThrowUI* overlay) {
  nlohmann::json markers = nlohmann::json::array();
  if (!overlay) return markers;
  for (int i = 0; i < static_cast<int>(overlay->pointUis.size()); ++i)
    markers.push_back(overlay->MarkerState(i));
  return markers;
}

}  // namespace

nlohmann::json FreeThrowDump::Capture() {
  const game::Game* flow = game::VantorBehaviour::GAME.get();
  if (!flow || !flow->map || flow->map->minigame != game::Map::TypeGame::FreeThrow) return nullptr;
  const game::FreeThrow* series = flow->map->GetComponentInChildren<game::FreeThrow>(true);
  if (!series) return nullptr;
  const game::FreeThrowUI* overlay = flow->menuGame ? flow->menuGame->freeThrowUI.get() : nullptr;
  const bool buttonShown = overlay && overlay->ShootButtonShown();
  return {{"spot", series->currentPosIndex()},
          {"shots", series->results.size()},
          {"hits", series->Hits()},
          {"misses", series->Misses()},
          {"markers", Markers(overlay)},
          {"aiming", series->aiming()},
          {"canShoot", series->aiming() && buttonShown},
          {"aimError", series->AimError()}};
}

}  // namespace app
