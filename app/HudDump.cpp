#include "app/HudDump.h"

#include "app/JsonEntries.h"

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityButton.h"
#include "game/abilities/AbilityManager.h"
#include "game/abilities/MenuGame.h"
#include "game/core/Game.h"
#include "game/court/Player.h"
#include "game/minigames/UIScoring.h"

namespace app {
namespace {

const game::MenuGame* Hud() {
  const game::Game* flow = game::VantorBehaviour::GAME.get();
  return flow ? flow->menuGame.get() : nullptr;
}

template <class T>
bool Shown(const engine::Ref<T>& part) {
  if constexpr (std::is_same_v<T, engine::GameObject>)
    return part && part->activeInHierarchy();
  else
    return part && part->gameObject().activeInHierarchy();
}

// The button that drives `ability`, or null.
const game::AbilityButton* ButtonOf(const game::AbilityBase& ability) {
  const game::MenuGame* hud = Hud();
  if (!hud) return nullptr;
  for (const auto& button : hud->abilityButtons)
    if (button && button->ability.get() == &ability) return button.get();
  return nullptr;
}

// The abilities and the gauge are put entry by entry in key order, as the bot reads them many
// times a second: an initializer list copies every value it holds.
nlohmann::json ButtonState(const game::AbilityButton* button) {
  if (!button) return nullptr;
  const engine::Button* clickable = button->BAbility();
  nlohmann::json state = nlohmann::json::object();
  JsonEntries(state)
      .Put("icon", button->_iUnLocked ? button->_iUnLocked->sprite() : "")
      .Put("interactable", clickable && clickable->interactable())
      .Put("shown", button->gameObject().activeInHierarchy());
  return state;
}

template <class E>
std::string NameOf(E value) {
  return std::string(engine::EnumNames<E>::names[static_cast<std::size_t>(value)]);
}

}  // namespace

nlohmann::json HudDump::Abilities() {
  nlohmann::json list = nlohmann::json::array();
  const game::Player* runner = game::VantorBehaviour::PLAYER.get();
  if (!runner || !runner->abilityManager) return list;
  for (const auto& entry : runner->abilityManager->abilities) {
    const game::AbilityBase* ability = entry.get();
    if (!ability) continue;
    JsonEntries(list.emplace_back(nlohmann::json::object()))
        .Put("button", ButtonState(ButtonOf(*ability)))
        .Put("ready", ability->canUse())
        .Put("type", game::AbilityName(ability->abilityType))
        .Put("unlocked", ability->isUnlocked);
  }
  return list;
}

nlohmann::json HudDump::Hud() {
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

nlohmann::json HudDump::Gauge() {
  const game::MenuGame* hud = app::Hud();
  const game::UIScoring* gauge = hud ? hud->uiScoring.get() : nullptr;
  if (!gauge) return nullptr;
  nlohmann::json state = nlohmann::json::object();
  JsonEntries(state)
      .Put("angle", gauge->FoldedAngle())
      .Put("isPlaying", gauge->isPlaying)
      .Put("lastQuality", gauge->lastQuality() ? nlohmann::json(NameOf(*gauge->lastQuality()))
                                               : nlohmann::json(nullptr))
      .Put("quality", NameOf(gauge->QualityAt(gauge->FoldedAngle())));
  return state;
}

}  // namespace app
