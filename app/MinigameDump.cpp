#include "app/MinigameDump.h"

#include "engine/core/GameObject.h"
#include "game/core/Game.h"
#include "game/menus/MenuWin.h"
#include "game/minigames/Minigame.h"

namespace app {

nlohmann::json MinigameDump::Minigame() {
  const game::Game* flow = game::VantorBehaviour::GAME.get();
  const game::MenuWin* screen = flow ? flow->menuWin.get() : nullptr;
  const game::Minigame* panel = screen ? screen->minigame.get() : nullptr;
  if (!panel || !panel->gameObject().activeInHierarchy()) return {{"shown", false}};
  const engine::Image* fill = panel->BarUnlockFillamount.get();
  return {{"shown", true},
          {"fill", fill ? fill->fillAmount() : panel->progress()},
          {"target", panel->target()},
          {"inWindow", panel->canUnlock()}};
}

}  // namespace app
