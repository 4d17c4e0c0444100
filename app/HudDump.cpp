/*
 * Turns the HUD into JSON for the state dump. The abilities and the gauge come from a view the
 * caller has already read, while the button groups are read from the live menu at the moment of
 * the call. What does not exist then, such as an ability's button, the gauge or the menu itself,
 * is written as null.
 */
#include "app/HudDump.h"

#include "app/JsonEntries.h"

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/abilities/MenuGame.h"
#include "game/core/Game.h"

namespace app {
namespace {

// Null while either the game or its menu is missing, so a caller has one pointer to test.
const game::MenuGame* Hud() {
  const game::Game* flow = game::VantorBehaviour::GAME.get();
  return flow ? flow->menuGame.get() : nullptr;
}

// A GameObject is asked directly, any other part through the object it sits on. The hierarchy is
// asked because a part switched on under a hidden parent is still not seen.
template <class T>
bool Shown(const engine::Ref<T>& part) {
  if constexpr (std::is_same_v<T, engine::GameObject>)
    return part && part->activeInHierarchy();
  else
    return part && part->gameObject().activeInHierarchy();
}

// The abilities and the gauge are put entry by entry in key order: an initializer list copies
// every value it holds.
nlohmann::json ButtonState(const std::optional<GameView::AbilityButton>& button) {
  if (!button) return nullptr;
  nlohmann::json state = nlohmann::json::object();
  JsonEntries(state)
      .Put("icon", button->icon)
      .Put("interactable", button->interactable)
      .Put("shown", button->shown);
  return state;
}

}  // namespace

nlohmann::json HudDump::Abilities(const ReusedList<GameView::Ability>& abilities) {
  nlohmann::json list = nlohmann::json::array();
  for (const GameView::Ability& ability : abilities) {
    // The empty object goes into the list first and is filled in place, so no finished entry is
    // copied.
    JsonEntries(list.emplace_back(nlohmann::json::object()))
        .Put("button", ButtonState(ability.button))
        .Put("ready", ability.ready)
        .Put("type", engine::EnumName(ability.type))
        .Put("unlocked", ability.unlocked);
  }
  return list;
}

nlohmann::json HudDump::Hud() {
  // The qualifier is needed: a plain Hud() in here would name this member itself.
  const game::MenuGame* hud = app::Hud();
  if (!hud) return nullptr;
  return {{"shown", hud->gameObject().activeInHierarchy()},
          {"groups",
           {{"basic1", Shown(hud->basicButtonsContainer1)},
            {"basic2", Shown(hud->basicButtonsContainer2)},
            {"special", Shown(hud->specialButtonsContainer)},
            {"shoot", Shown(hud->shootButtonsContainer)},
            {"abilities", Shown(hud->abilityButtonsContainer)}}},
          {"back", Shown(hud->bBack)},
          {"skip", Shown(hud->bSkip)}};
}

nlohmann::json HudDump::Gauge(const std::optional<GameView::Gauge>& gauge) {
  if (!gauge) return nullptr;
  nlohmann::json state = nlohmann::json::object();
  JsonEntries(state)
      .Put("angle", gauge->angle)
      .Put("isPlaying", gauge->isPlaying)
      .Put("lastQuality", gauge->lastQuality ? nlohmann::json(engine::EnumName(*gauge->lastQuality))
                                             : nlohmann::json(nullptr))
      .Put("quality", engine::EnumName(gauge->quality));
  return state;
}

}  // namespace app
