#include "app/StateDump.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/DumpCensus.h"
#include "app/FreeThrowDump.h"
#include "app/GameSession.h"
#include "app/HudDump.h"
#include "app/JsonEntries.h"
#include "app/MinigameDump.h"
#include "app/ProgressDump.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/abilities/Coach.h"
#include "game/bonuses/Bonus.h"
#include "game/bonuses/BonusButton.h"
#include "game/bonuses/BonusModule.h"
#include "game/bonuses/Dog.h"
#include "game/bonuses/Duck.h"
#include "game/bonuses/Turtle.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/core/TutoGame.h"
#include "game/court/Ally.h"
#include "game/court/Ball.h"
#include "game/court/Player.h"
#include "game/menus/AMenu.h"
#include "game/menus/UISkin.h"
#include "game/opponents/Opponent.h"
#include "game/services/AdsManager.h"
#include "game/services/VantorManager.h"

namespace app {
namespace {

template <class E>
std::string NameOf(E value) {
  return std::string(engine::EnumNames<E>::names[static_cast<std::size_t>(value)]);
}

// The entries the bot reads many times a second are put one by one in key order: an
// initializer list copies every value it holds.
nlohmann::json MapOf(const game::Game* flow) {
  if (!flow || !flow->map) return nullptr;
  nlohmann::json map = nlohmann::json::object();
  JsonEntries(map)
      .Put("kind", NameOf(flow->map->minigame))
      .Put("name", flow->map->gameObject().name);
  return map;
}

// Room for the flags a player shows; one more is an error, not a flag dropped.
constexpr std::size_t kPlayerFlags = 32;

template <class... Number>
nlohmann::json Numbers(Number... values) {
  nlohmann::json list = nlohmann::json::array();
  auto& items = list.get_ref<nlohmann::json::array_t&>();
  items.reserve(sizeof...(values));
  (items.emplace_back(values), ...);
  return list;
}

nlohmann::json Vector(const glm::vec3& v) {
  return Numbers(v.x, v.y, v.z);
}

nlohmann::json Buttons(const DumpCensus& census) {
  nlohmann::json buttons = nlohmann::json::array();
  for (engine::Button* button : census.Of<engine::Button>()) {
    JsonEntries entry(buttons.emplace_back(nlohmann::json::object()));
    entry.Put("interactable", button->interactable()).Put("name", button->gameObject().name);
    if (auto* rect = button->GetComponent<engine::RectTransform>()) {
      const glm::vec2 centre = rect->screenRect().center();
      entry.Put("screen", Numbers(std::round(centre.x), std::round(centre.y)));
    }
  }
  return buttons;
}

// The player's flags, put in name order.
nlohmann::json Flags(const game::Player& runner) {
  struct Flag {
    std::string_view name;
    bool value;
  };
  std::array<Flag, kPlayerFlags> flags{};
  std::size_t count = 0;
  runner.VisitFlags([&](const char* name, bool value) { flags.at(count++) = {name, value}; });
  std::sort(flags.begin(), flags.begin() + static_cast<std::ptrdiff_t>(count),
            [](const Flag& a, const Flag& b) { return a.name < b.name; });
  nlohmann::json list = nlohmann::json::object();
  JsonEntries entries(list);
  for (std::size_t i = 0; i < count; ++i) entries.Put(flags[i].name, flags[i].value);
  return list;
}

nlohmann::json PlayerOf(const game::Player* runner) {
  if (!runner) return nullptr;
  nlohmann::json player = nlohmann::json::object();
  JsonEntries(player)
      .Put("flags", Flags(*runner))
      .Put("forward", Vector(runner->transform().forward()))
      .Put("life", runner->life())
      .Put("position", Vector(runner->transform().position()))
      .Put("speed", runner->Speed())
      .Put("t", runner->t());
  return player;
}

nlohmann::json BallOf(const game::Player* runner) {
  const game::Ball* ball = runner ? runner->ball.get() : nullptr;
  if (!ball) return nullptr;
  const engine::Transform* parent = ball->transform().parent();
  nlohmann::json entry = nlohmann::json::object();
  JsonEntries(entry)
      .Put("held", ball->held())
      .Put("parent", parent ? nlohmann::json(parent->gameObject().Path()) : nullptr)
      .Put("position", Vector(ball->transform().position()))
      .Put("shown", ball->gameObject().activeInHierarchy());
  return entry;
}

nlohmann::json PlaceOf(const glm::vec3& position) {
  nlohmann::json place = nlohmann::json::object();
  JsonEntries(place).Put("position", Vector(position));
  return place;
}

nlohmann::json HoopOf(const game::Player* runner) {
  if (!runner || !runner->ball || !runner->posDunk) return nullptr;
  return PlaceOf(runner->ball->HoopPoint());
}

nlohmann::json Allies(const DumpCensus& census) {
  nlohmann::json allies = nlohmann::json::array();
  for (game::Ally* ally : census.Of<game::Ally>())
    allies.push_back(PlaceOf(ally->transform().position()));
  return allies;
}

nlohmann::json Opponents(const DumpCensus& census) {
  nlohmann::json opponents = nlohmann::json::array();
  for (game::Opponent* opponent : census.Of<game::Opponent>()) {
    JsonEntries(opponents.emplace_back(nlohmann::json::object()))
        .Put("canMove", opponent->CanMove())
        .Put("down", opponent->IsDown())
        .Put("kind", NameOf(opponent->typeDefense()))
        .Put("name", opponent->gameObject().name)
        .Put("position", Vector(opponent->transform().position()))
        .Put("tag", opponent->gameObject().tag);
  }
  return opponents;
}

// The props of the level that stop the player, with how far each reaches to either side.
nlohmann::json Obstacles(const game::Game* flow, const DumpCensus& census) {
  nlohmann::json obstacles = nlohmann::json::array();
  if (!flow || !flow->map) return obstacles;
  const engine::GameObject& map = flow->map->gameObject();
  for (engine::BoxCollider* box : census.Of<engine::BoxCollider>()) {
    const engine::GameObject& prop = box->gameObject();
    if (prop.tag != "Obstacle" || !prop.IsChildOf(map)) continue;
    const float scale = prop.transform().lossyScale().x;
    JsonEntries(obstacles.emplace_back(nlohmann::json::object()))
        .Put("halfWidth", box->size.x * 0.5f * scale)
        .Put("name", prop.name)
        .Put("position", Vector(prop.transform().position()));
  }
  return obstacles;
}

nlohmann::json Tutorial(const DumpCensus& census) {
  const std::vector<game::Coach*>& coach = census.Of<game::Coach>();
  const std::string lesson = coach.empty() ? std::string() : coach.front()->lesson();
  return {{"shown", !census.Of<game::TutoGame>().empty()},
          {"lesson", lesson.empty() ? nlohmann::json() : nlohmann::json(lesson)}};
}

nlohmann::json Sounds(engine::Engine& engine) {
  nlohmann::json sounds = nlohmann::json::array();
  if (const auto* recording = engine::AudioService::Of(engine).recording())
    for (const auto& played : recording->plays()) sounds.push_back(played.name);
  return sounds;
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
nlohmann::json Texts(const DumpCensus& census) {
  nlohmann::json texts = nlohmann::json::object();
  for (engine::Text* text : census.Of<engine::Text>())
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

// A whole decimal index; false for anything else. Throws for digits too many to be one.
bool Index(const std::string& text, std::size_t& index) {
  const std::errc error = engine::ParseNumber(text, index);
  if (error == std::errc::result_out_of_range)
    throw std::invalid_argument("'" + text + "' is too large for an index");
  return error == std::errc();
}

nlohmann::json Unlocked(const game::DataManager* data, int count, bool hair) {
  nlohmann::json unlocked = nlohmann::json::array({0});
  for (int i = 1; i < count && data; ++i)
    if ((hair ? data->GetNumSkinHair(i) : data->GetNumSkinJersey(i)) == 1) unlocked.push_back(i);
  return unlocked;
}

nlohmann::json Skins(const game::Game* flow, const game::DataManager* data) {
  const game::UISkin* skin = flow ? flow->menuSkin.get() : nullptr;
  return {{"hair", skin ? skin->hairWorn() : 0},
          {"jersey", skin ? skin->jerseyWorn() : 0},
          {"shown",
           {{"hair", skin ? skin->hairShown() : 0}, {"jersey", skin ? skin->jerseyShown() : 0}}},
          {"unlocked",
           {{"hair", Unlocked(data, game::UISkin::kHairStyles, true)},
            {"jersey", Unlocked(data, game::UISkin::kJerseys, false)}}}};
}

nlohmann::json Bonuses(const DumpCensus& census) {
  nlohmann::json bonuses = nlohmann::json::array();
  const game::BonusModule* registry = game::BonusModule::Instance();
  if (!registry) return bonuses;
  std::vector<const game::Bonus*> offered;
  for (const game::BonusButton* button : census.Of<game::BonusButton>())
    offered.push_back(button->data());
  for (const auto& bonus : registry->bonuses) {
    if (!bonus) continue;
    bonuses.push_back(
        {{"key", bonus->key},
         {"active", bonus->persistence() != 0},
         {"levelsLeft", bonus->persistence()},
         {"offered", std::find(offered.begin(), offered.end(), bonus.get()) != offered.end()}});
  }
  return bonuses;
}

template <class Pet>
void AddPet(nlohmann::json& pets, const engine::Ref<Pet>& pet, const char* kind,
            std::string_view moving) {
  if (!pet || !pet->gameObject().activeInHierarchy()) return;
  engine::Animator* anim = pet->anim.get();
  pets.push_back({{"kind", kind},
                  {"position", Vector(pet->transform().position())},
                  {"running", anim && anim->GetBool(moving)}});
}

nlohmann::json Pets(const game::Game* flow) {
  nlohmann::json pets = nlohmann::json::array();
  if (!flow) return pets;
  AddPet(pets, flow->dog, "Dog", "IsRunning");
  AddPet(pets, flow->duck, "Duck", "Fly");
  AddPet(pets, flow->turtle, "Turtle", "IsTurning");
  return pets;
}

// The advert on screen and how many of each kind have shown since launch.
nlohmann::json Adverts() {
  using Vantor::GameUtils::AdKind;
  const auto* toolkit = Vantor::GameUtils::VantorManager::instance.get();
  const Vantor::GameUtils::AdsManager* ads = toolkit ? toolkit->adsManager.get() : nullptr;
  if (!ads) return nullptr;
  const std::optional<AdKind> showing = ads->showing();
  return {{"showing",
           showing ? nlohmann::json(*showing == AdKind::Interstitial ? "interstitial" : "rewarded")
                   : nlohmann::json(nullptr)},
          {"shown",
           {{"interstitial", ads->shownCount(AdKind::Interstitial)},
            {"rewarded", ads->shownCount(AdKind::Rewarded)}}}};
}

// What every entry of a dump is made from.
struct Scope {
  GameSession& session;
  engine::Engine& engine;
  const game::Game* flow;
  const game::DataManager* data;
  const game::Player* runner;
  const DumpCensus& census;
};

nlohmann::json Screens(const DumpCensus& census) {
  nlohmann::json screens = nlohmann::json::array();
  for (game::AMenu* screen : census.Of<game::AMenu>()) screens.push_back(screen->gameObject().name);
  return screens;
}

struct Entry {
  std::string_view key;
  nlohmann::json (*make)(const Scope&);
};

// Every entry of a dump but the series of a free-throw level, which only such a level has.
constexpr Entry kEntries[] = {
    {"seed", [](const Scope& at) -> nlohmann::json { return at.session.seed(); }},
    {"time", [](const Scope& at) -> nlohmann::json { return at.engine.clock().frameTime(); }},
    {"realTime",
     [](const Scope& at) -> nlohmann::json { return at.engine.clock().unscaledTime(); }},
    {"timeScale",
     [](const Scope& at) -> nlohmann::json {
       const engine::Clock& clock = at.engine.clock();
       return clock.paused() ? 0.0f : clock.timeScale();
     }},
    {"focused", [](const Scope& at) -> nlohmann::json { return at.engine.focused(); }},
    {"state",
     [](const Scope& at) -> nlohmann::json { return at.flow ? NameOf(at.flow->state()) : "None"; }},
    {"level",
     [](const Scope& at) -> nlohmann::json {
       return at.data ? at.data->GetLevel() : game::DataManager::DEFAULT_LEVEL;
     }},
    {"map", [](const Scope& at) { return MapOf(at.flow); }},
    {"screens", [](const Scope& at) { return Screens(at.census); }},
    {"buttons", [](const Scope& at) { return Buttons(at.census); }},
    {"texts", [](const Scope& at) { return Texts(at.census); }},
    {"store", [](const Scope& at) { return Store(at.engine); }},
    {"unsaved",
     [](const Scope& at) -> nlohmann::json {
       return engine::StoreService::Of(at.engine).store().UnsavedKeys();
     }},
    {"player", [](const Scope& at) { return PlayerOf(at.runner); }},
    {"ball", [](const Scope& at) { return BallOf(at.runner); }},
    {"allies", [](const Scope& at) { return Allies(at.census); }},
    {"hoop", [](const Scope& at) { return HoopOf(at.runner); }},
    {"opponents", [](const Scope& at) { return Opponents(at.census); }},
    {"obstacles", [](const Scope& at) { return Obstacles(at.flow, at.census); }},
    {"tutorial", [](const Scope& at) { return Tutorial(at.census); }},
    {"sounds", [](const Scope& at) { return Sounds(at.engine); }},
    {"abilities", [](const Scope&) { return HudDump::Abilities(); }},
    {"hud", [](const Scope&) { return HudDump::Hud(); }},
    {"gauge", [](const Scope&) { return HudDump::Gauge(); }},
    {"skins", [](const Scope& at) { return Skins(at.flow, at.data); }},
    {"bonuses", [](const Scope& at) { return Bonuses(at.census); }},
    {"pets", [](const Scope& at) { return Pets(at.flow); }},
    {"minigame", [](const Scope&) { return MinigameDump::Minigame(); }},
    {"progress",
     [](const Scope& at) {
       return ProgressDump::Progress(at.session.census().progressDisplay(at.engine));
     }},
    {"adverts", [](const Scope&) { return Adverts(); }},
};

constexpr std::string_view kFreeThrow = "freeThrow";

template <class Wanted>
nlohmann::json Entries(GameSession& session, Wanted wanted) {
  DumpCensus& census = session.census();
  census.Update(session.engine());
  const Scope scope{session,
                    session.engine(),
                    game::VantorBehaviour::GAME.get(),
                    game::VantorBehaviour::DATAMANAGER.get(),
                    game::VantorBehaviour::PLAYER.get(),
                    census};
  nlohmann::json dump = nlohmann::json::object();
  for (const Entry& entry : kEntries)
    if (wanted(entry.key)) JsonEntries(dump).Put(entry.key, entry.make(scope));
  if (wanted(kFreeThrow))
    if (nlohmann::json series = FreeThrowDump::Capture(); !series.is_null())
      dump[std::string(kFreeThrow)] = std::move(series);
  return dump;
}

}  // namespace

nlohmann::json StateDump::Capture(GameSession& session) {
  return Entries(session, [](std::string_view) { return true; });
}

nlohmann::json StateDump::Capture(GameSession& session, Keys keys) {
  return Entries(session, [keys](std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  });
}

void StateDump::ForgetSounds(engine::Engine& engine) {
  if (auto* recording = engine::AudioService::Of(engine).recording()) recording->Clear();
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

std::string StateDump::Text(const nlohmann::json& dump) {
  return dump.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
