/*
 * Shows how far the current level is within a cycle of _levelCount levels. Start sets the icon,
 * and InitCurrentBar, called by MenuHome once a level is built, decides on visibility and fills
 * the bar.
 */
#include "game/menus/CurrentLevelUnlock.h"

#include <cmath>

#include "engine/ui/UiTweens.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/menus/UI_BossProgress.h"

namespace game {

void CurrentLevelUnlock::Reflect(engine::TypeBuilder<CurrentLevelUnlock>& t) {
  t.Field("_Progress", &CurrentLevelUnlock::_progress)
      .Field("_icon", &CurrentLevelUnlock::_icon)
      .Field("_levelCount", &CurrentLevelUnlock::_levelCount, 1,
             UI_BossProgress::kMaxLevelsPerGroup)
      .Field("_iconVersus", &CurrentLevelUnlock::_iconVersus)
      .Field("_iconFreeThrow", &CurrentLevelUnlock::_iconFreeThrow);
}

void CurrentLevelUnlock::Start() {
  gameObject().SetActive(true);
  With(_icon, [this](engine::Image& icon) { icon.SetSprite(_iconVersus); });
}

void CurrentLevelUnlock::InitCurrentBar() {
  const Game* flow = game();
  // With no game or no map this is false, and the bar is shown.
  const bool versus = flow && flow->map && flow->map->minigame == Map::TypeGame::Versus;
  if (versus) {
    With(_progress, [](engine::Image& bar) { bar.SetFillAmount(0); });
    gameObject().SetActive(false);
  } else {
    gameObject().SetActive(true);
  }
  // A count of zero would make the division below meaningless.
  if (!_progress || _levelCount <= 0) return;
  const float level = static_cast<float>(dataManager() ? dataManager()->GetLevel() : 1);
  const float count = static_cast<float>(_levelCount);
  // With a count of 5, level 7 fills to 2/5 = 0.4 and level 10 to 0, as a new cycle begins.
  // Without a DataManager the level counts as 1, giving 0.2.
  engine::UiTweens::FillAmount(*_progress, std::fmod(level, count) / count, 1);
}

}  // namespace game
