/*
 * Reads the level progress widgets as they stand and turns them into JSON. Progress takes the bars
 * and points from the group it is given, but the home screen's bar comes from the global game
 * object, so that part is filled even when the group is null. Something missing on the way gives a
 * neutral value instead of an error, and the four top keys stay the same.
 */
#include "app/ProgressDump.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/core/Game.h"
#include "game/menus/CurrentLevelUnlock.h"
#include "game/menus/MenuHome.h"
#include "game/menus/UI_BossProgress.h"

namespace app {
namespace {

using nlohmann::json;

float BarFill(const engine::GameObject* bar) {
  const auto* slider = bar ? bar->GetComponentInChildren<engine::Slider>(true) : nullptr;
  return slider ? slider->value() : 0.0f;
}

// A point by what its icon means; an icon the display does not use is named as it is.
std::string PointIcon(const game::UI_BossProgress& display, const engine::GameObject* point) {
  const auto* image = point ? point->GetComponentInChildren<engine::Image>(true) : nullptr;
  const std::string sprite = image ? image->sprite() : "";
  if (sprite == display._iconBoss) return "boss";
  if (sprite == display._iconPointFill) return "filled";
  if (sprite == display._iconPointDefault) return "default";
  return sprite;
}

json Special() {
  const game::Game* flow = game::VantorBehaviour::GAME.get();
  const game::MenuHome* home = flow ? flow->menuHome.get() : nullptr;
  const game::CurrentLevelUnlock* bar = home ? home->currentLevelUnlock.get() : nullptr;
  // A break at any link above ends here, with the same two keys as the full answer, so a reader
  // need not test for them.
  if (!bar) return {{"visible", false}, {"fill", 0.0f}};
  const engine::Image* fill = bar->_progress.get();
  return {{"visible", bar->gameObject().activeInHierarchy()},
          {"fill", fill ? fill->fillAmount() : 0.0f}};
}

}  // namespace

json ProgressDump::Progress(const game::UI_BossProgress* group) {
  json bars = json::array();
  json points = json::array();
  if (group) {
    for (const auto& bar : group->sliders()) bars.push_back(BarFill(bar.get()));
    for (const auto& point : group->points()) points.push_back(PointIcon(*group, point.get()));
  }
  // A missing group or container counts as not visible, while the lists above stay empty arrays
  // and never become null.
  const engine::GameObject* container = group ? group->container().get() : nullptr;
  return {{"visible", container && container->activeInHierarchy()},
          {"bars", bars},
          {"points", points},
          {"special", Special()}};
}

}  // namespace app
