/*
 * Turns the unlock bar's view into JSON; a reader checks "shown" before reaching for the other
 * keys.
 */
#include "app/MinigameDump.h"

namespace app {

nlohmann::json MinigameDump::Minigame(const GameView::Minigame& panel) {
  if (!panel.shown) return {{"shown", false}};
  return {{"shown", true},
          {"fill", panel.fill},
          {"target", panel.target},
          {"inWindow", panel.inWindow}};
}

}  // namespace app
