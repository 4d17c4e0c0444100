/*
 * Refreshes the component lists and, when that reports a change, forgets the progress display
 * found earlier.
 */
#include "app/DumpCensus.h"

#include "engine/core/Scene.h"

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/abilities/Coach.h"
#include "game/bonuses/BonusButton.h"
#include "game/core/TutoGame.h"
#include "game/court/Ally.h"
#include "game/menus/AMenu.h"
#include "game/menus/UI_BossProgress.h"
#include "game/opponents/Opponent.h"

namespace app {

void DumpCensus::Update(engine::Engine& engine) {
  if (kinds_.Update(engine)) progressDisplay_.reset();
}

const game::UI_BossProgress* DumpCensus::progressDisplay(engine::Engine& engine) {
  // An empty optional means not searched yet; a null pointer inside means searched and not found,
  // so a missing display is not searched for again.
  if (!progressDisplay_)
    progressDisplay_ = engine.scene().FindComponent<game::UI_BossProgress>(true);
  return *progressDisplay_;
}

}  // namespace app
