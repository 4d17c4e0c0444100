#include "app/StateDump.h"

#include <stdexcept>

#include "app/GameSession.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/ParseNumber.h"
#include "engine/frame/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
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

nlohmann::json Store(engine::Engine& engine) {
  nlohmann::json store = nlohmann::json::object();
  for (const auto& [key, value] : engine::StoreService::Of(engine).store().Entries())
    std::visit([&store, name = key](const auto& held) { store[name] = held; }, value);
  return store;
}

// A whole decimal index; false for anything else. Throws for digits too many to be one.
bool Index(const std::string& text, std::size_t& index) {
  const std::errc error = engine::ParseNumber(text, index);
  if (error == std::errc::result_out_of_range)
    throw std::invalid_argument("'" + text + "' is too large for an index");
  return error == std::errc();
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
          {"state", flow ? NameOf(flow->state()) : "None"},
          {"level", data ? data->GetLevel() : game::DataManager::DEFAULT_LEVEL},
          {"map", MapOf(flow)},
          {"screens", screens},
          {"buttons", Buttons(engine)},
          {"store", Store(engine)},
          {"unsaved", engine::StoreService::Of(engine).store().UnsavedKeys()}};
}

nlohmann::json StateDump::At(const nlohmann::json& dump, const std::string& path) {
  const nlohmann::json* node = &dump;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? dot : dot - start);
    if (node->is_object() && node->contains(part)) {
      node = &(*node)[part];
    } else if (std::size_t index = 0;
               node->is_array() && Index(part, index) && index < node->size()) {
      node = &(*node)[index];
    } else {
      return nullptr;
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return *node;
}

}  // namespace app
