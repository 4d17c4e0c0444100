#include "app/StateDump.h"

#include "app/GameSession.h"
#include "engine/core/Engine.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/menus/AMenu.h"

namespace app {
namespace {

template <class E>
std::string NameOf(E value) {
  return std::string(engine::EnumNames<E>::names[static_cast<std::size_t>(value)]);
}

template <class T>
std::vector<T*> ActiveInScene(engine::Engine& engine) {
  std::vector<T*> found;
  for (const auto& root : engine.scene().roots())
    for (T* component : root->GetComponentsInChildren<T>(false)) found.push_back(component);
  return found;
}

nlohmann::json MapOf(const game::Game* flow) {
  if (!flow || !flow->map) return nullptr;
  return {{"name", flow->map->gameObject().name}, {"kind", NameOf(flow->map->minigame)}};
}

nlohmann::json Buttons(engine::Engine& engine) {
  nlohmann::json buttons = nlohmann::json::array();
  for (engine::Button* button : ActiveInScene<engine::Button>(engine)) {
    nlohmann::json entry{{"name", button->gameObject().name},
                         {"interactable", button->interactable()}};
    if (auto* rect = button->GetComponent<engine::RectTransform>()) {
      const glm::vec2 centre = rect->screenRect().center();
      entry["screen"] = {std::round(centre.x), std::round(centre.y)};
    }
    buttons.push_back(entry);
  }
  return buttons;
}

// The screen a widget belongs to: its nearest screen behaviour, else the branch of the
// canvas it hangs from (a panel, the advert card).
std::string ScreenOf(const engine::GameObject& widget) {
  const engine::GameObject* branch = &widget;
  for (const engine::GameObject* node = &widget; node; node = node->parent()) {
    if (node->GetComponent<game::AMenu>()) return node->name;
    if (node->parent()) branch = node;
  }
  return branch->name;
}

// What the player can read now, by screen, in drawing order.
nlohmann::json Texts(engine::Engine& engine) {
  nlohmann::json texts = nlohmann::json::object();
  for (engine::Text* text : ActiveInScene<engine::Text>(engine))
    if (text->enabled() && !text->text().empty() && text->displayColor().w > 0)
      texts[ScreenOf(text->gameObject())].push_back(text->text());
  return texts;
}

nlohmann::json Store(engine::Engine& engine) {
  nlohmann::json store = nlohmann::json::object();
  for (const auto& [key, value] : engine::StoreService::Of(engine).store().Entries())
    std::visit([&store, name = key](const auto& held) { store[name] = held; }, value);
  return store;
}

}  // namespace

nlohmann::json StateDump::Capture(GameSession& session) {
  engine::Engine& engine = session.engine();
  const engine::Clock& clock = engine.clock();
  const game::Game* flow = game::VantorBehaviour::GAME.get();
  const game::DataManager* data = game::VantorBehaviour::DATAMANAGER.get();
  nlohmann::json screens = nlohmann::json::array();
  for (game::AMenu* screen : ActiveInScene<game::AMenu>(engine))
    screens.push_back(screen->gameObject().name);
  return {{"seed", session.seed()},
          {"time", clock.frameTime()},
          {"realTime", clock.unscaledTime()},
          {"timeScale", clock.paused() ? 0.0f : clock.timeScale()},
          {"focused", engine.focused()},
          {"state", flow ? NameOf(flow->state()) : "None"},
          {"level", data ? data->GetLevel() : game::DataManager::DEFAULT_LEVEL},
          {"map", MapOf(flow)},
          {"screens", screens},
          {"buttons", Buttons(engine)},
          {"texts", Texts(engine)},
          {"store", Store(engine)}};
}

nlohmann::json StateDump::At(const nlohmann::json& dump, const std::string& path) {
  const nlohmann::json* node = &dump;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? dot : dot - start);
    if (node->is_object() && node->contains(part)) {
      node = &(*node)[part];
    } else if (node->is_array() && !part.empty() &&
               part.find_first_not_of("0123456789") == std::string::npos &&
               std::stoul(part) < node->size()) {
      node = &(*node)[std::stoul(part)];
    } else {
      return nullptr;
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return *node;
}

}  // namespace app
