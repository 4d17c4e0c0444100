/*
 * Describes the running game as one JSON object and finds values in it by path. Capture reads a
 * GameView, then Entries goes through the kEntries table and lets each function make its value
 * from a shared Scope: the view, the census of components, or live game objects and services. What
 * is missing mostly shows as null, zero or an empty list, so its key stays. At and Text work on
 * the finished JSON and need no session.
 */
#include "app/StateDump.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/DumpCensus.h"
#include "app/FreeThrowDump.h"
#include "app/GameSession.h"
#include "app/GameView.h"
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
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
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
#include "game/core/TutoGame.h"
#include "game/menus/AMenu.h"
#include "game/menus/UISkin.h"
#include "game/services/AdsManager.h"
#include "game/services/VantorManager.h"

namespace app {
namespace {

// The entries a view holds are put one by one in key order: an initializer list copies every
// value it holds.
nlohmann::json MapOf(const GameView::Map& map) {
  // Null tells a missing map from one with an empty name. Player, ball and hoop follow the same
  // rule.
  if (!map.present) return nullptr;
  nlohmann::json entry = nlohmann::json::object();
  JsonEntries(entry).Put("kind", engine::EnumName(map.kind)).Put("name", map.name);
  return entry;
}

template <class... Number>
nlohmann::json Numbers(Number... values) {
  nlohmann::json list = nlohmann::json::array();
  // Reaches the array inside the JSON value to reserve room for the known count, so the list does
  // not grow step by step.
  auto& items = list.get_ref<nlohmann::json::array_t&>();
  items.reserve(sizeof...(values));
  (items.emplace_back(values), ...);
  return list;
}

nlohmann::json Vector(const glm::vec3& v) {
  return Numbers(v.x, v.y, v.z);
}

nlohmann::json Buttons(const ReusedList<GameView::Button>& seen) {
  nlohmann::json buttons = nlohmann::json::array();
  for (const GameView::Button& button : seen) {
    // The object is created in the list and filled through a reference to it, which spares a copy.
    // The reference lasts until the list grows, so it must not outlive this turn of the loop.
    JsonEntries entry(buttons.emplace_back(nlohmann::json::object()));
    entry.Put("interactable", button.interactable).Put("name", button.name);
    // A button without a screen position has no such key at all, unlike the null used for a
    // missing player or ball.
    if (button.screen) entry.Put("screen", Numbers(button.screen->x, button.screen->y));
  }
  return buttons;
}

nlohmann::json Flags(const GameView::Player& player) {
  nlohmann::json list = nlohmann::json::object();
  JsonEntries entries(list);
  // The count sets how many flags are read; what lies past it in the array is not part of this
  // player.
  for (std::size_t i = 0; i < player.flagCount; ++i)
    entries.Put(player.flags[i].name, player.flags[i].raised);
  return list;
}

nlohmann::json PlayerOf(const std::optional<GameView::Player>& player) {
  if (!player) return nullptr;
  nlohmann::json entry = nlohmann::json::object();
  JsonEntries(entry)
      .Put("flags", Flags(*player))
      .Put("forward", Vector(player->forward))
      .Put("life", player->life)
      .Put("position", Vector(player->position))
      .Put("speed", player->speed)
      .Put("t", player->t);
  return entry;
}

nlohmann::json BallOf(const GameView::Ball& ball) {
  if (!ball.present) return nullptr;
  nlohmann::json entry = nlohmann::json::object();
  JsonEntries(entry)
      .Put("held", ball.held)
      .Put("parent", ball.hasParent ? nlohmann::json(ball.parent) : nullptr)
      .Put("position", Vector(ball.position))
      .Put("shown", ball.shown);
  return entry;
}

// Allies and the hoop share this shape, so `hoop.position.0` and `allies.0.position.0` are read
// alike.
nlohmann::json PlaceOf(const glm::vec3& position) {
  nlohmann::json place = nlohmann::json::object();
  JsonEntries(place).Put("position", Vector(position));
  return place;
}

nlohmann::json HoopOf(const std::optional<glm::vec3>& hoop) {
  return hoop ? PlaceOf(*hoop) : nullptr;
}

nlohmann::json Allies(const std::vector<glm::vec3>& seen) {
  nlohmann::json allies = nlohmann::json::array();
  for (const glm::vec3& ally : seen) allies.push_back(PlaceOf(ally));
  return allies;
}

nlohmann::json Opponents(const ReusedList<GameView::Opponent>& seen) {
  nlohmann::json opponents = nlohmann::json::array();
  for (const GameView::Opponent& opponent : seen) {
    JsonEntries(opponents.emplace_back(nlohmann::json::object()))
        .Put("canMove", opponent.canMove)
        .Put("down", opponent.down)
        .Put("kind", engine::EnumName(opponent.kind))
        .Put("name", opponent.name)
        .Put("position", Vector(opponent.position))
        .Put("tag", opponent.tag);
  }
  return opponents;
}

nlohmann::json Obstacles(const ReusedList<GameView::Obstacle>& seen) {
  nlohmann::json obstacles = nlohmann::json::array();
  for (const GameView::Obstacle& obstacle : seen) {
    JsonEntries(obstacles.emplace_back(nlohmann::json::object()))
        .Put("halfWidth", obstacle.halfWidth)
        .Put("name", obstacle.name)
        .Put("position", Vector(obstacle.position));
  }
  return obstacles;
}

nlohmann::json Tutorial(const DumpCensus& census) {
  // The first coach found speaks for the tutorial. Whether it is shown depends on another
  // component, so `shown` may be true while the lesson is null.
  const std::vector<game::Coach*>& coach = census.Of<game::Coach>();
  const std::string lesson = coach.empty() ? std::string() : coach.front()->lesson();
  return {{"shown", !census.Of<game::TutoGame>().empty()},
          {"lesson", lesson.empty() ? nlohmann::json() : nlohmann::json(lesson)}};
}

nlohmann::json Sounds(engine::Engine& engine) {
  // Each play adds its name, so a sound heard twice is listed twice, in the order the recording
  // holds them. Without a recording the list is empty.
  nlohmann::json sounds = nlohmann::json::array();
  if (const auto* recording = engine::AudioService::Of(engine).recording())
    for (const auto& played : recording->plays()) sounds.push_back(played.name);
  return sounds;
}

// The screen a widget belongs to: its nearest screen behaviour, else the branch of the
// canvas it hangs from (a panel, the advert card).
std::string ScreenOf(const engine::GameObject& widget) {
  const engine::GameObject* branch = &widget;
  // Climbs towards the root and stops at the first screen behaviour. The branch moves up with each
  // node that has a parent, so it ends just below the root: for Canvas, Card, Title, Label without
  // a screen behaviour the answer is Card. A widget that is itself the root gives its own name.
  for (const engine::GameObject* node = &widget; node; node = node->parent()) {
    if (node->GetComponent<game::AMenu>()) return node->name;
    if (node->parent()) branch = node;
  }
  return branch->name;
}

// What the player can read now, by screen, in drawing order.
nlohmann::json Texts(const DumpCensus& census) {
  nlohmann::json texts = nlohmann::json::object();
  // Disabled, empty and fully transparent texts are left out. The first text of a screen creates
  // its list, since push_back turns a null value into an array, so a screen without readable text
  // has no key.
  for (engine::Text* text : census.Of<engine::Text>())
    if (text->enabled() && !text->text().empty() && text->displayColor().w > 0)
      texts[ScreenOf(text->gameObject())].push_back(text->text());
  return texts;
}

nlohmann::json Store(engine::Engine& engine) {
  nlohmann::json store = nlohmann::json::object();
  // The visit stores each value under the type it is held as, without turning it into text. The
  // key is copied into the capture under a new name because a structured binding cannot be
  // captured by plain name before C++20.
  for (const auto& [key, value] : engine::StoreService::Of(engine).store().Entries())
    std::visit([&store, name = key](const auto& held) { store[name] = held; }, value);
  return store;
}

// A whole decimal index; false for anything else. Throws for digits too many to be one.
bool Index(const std::string& text, std::size_t& index) {
  // The two kinds of failure are kept apart: text that is no number makes At answer null, while
  // digits out of range throw and become a script error in ScriptRunner.
  const std::errc error = engine::ParseNumber(text, index);
  if (error == std::errc::result_out_of_range)
    throw std::invalid_argument("'" + text + "' is too large for an index");
  return error == std::errc();
}

nlohmann::json Unlocked(const game::DataManager* data, int count, bool hair) {
  // Item 0 is listed without asking the data, so the list is never empty. The others count as
  // unlocked when their stored number is exactly 1, and without data the list stays at 0.
  nlohmann::json unlocked = nlohmann::json::array({0});
  for (int i = 1; i < count && data; ++i)
    if ((hair ? data->GetNumSkinHair(i) : data->GetNumSkinJersey(i)) == 1) unlocked.push_back(i);
  return unlocked;
}

nlohmann::json Skins(const game::Game* flow, const game::DataManager* data) {
  // Without the skin menu the worn and shown numbers read 0, the same as item 0, and not null.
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
  // Collected once before the loop. A bonus counts as offered when a button points to that very
  // object, so the comparison is by address and not by key.
  std::vector<const game::Bonus*> offered;
  for (const game::BonusButton* button : census.Of<game::BonusButton>())
    offered.push_back(button->data());
  for (const auto& bonus : registry->bonuses) {
    // Empty slots are skipped, so a place in this list need not be the place in the registry.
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
  // A pet that is missing or inactive is left out of the list altogether.
  if (!pet || !pet->gameObject().activeInHierarchy()) return;
  // The animator parameter that means moving differs by pet, so the caller passes its name. A pet
  // without an animator counts as not running.
  engine::Animator* anim = pet->anim.get();
  pets.push_back({{"kind", kind},
                  {"position", Vector(pet->transform().position())},
                  {"running", anim && anim->GetBool(moving)}});
}

nlohmann::json Pets(const game::Game* flow) {
  nlohmann::json pets = nlohmann::json::array();
  if (!flow) return pets;
  // The order is fixed but the places are not: with the duck alone out, `pets.0` is the duck.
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
  // Null for the whole entry means there is no adverts manager. With one, `showing` is null while
  // no advert is up and the counts are still given.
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
  // This and `data` may be null, so an entry that uses them has to check, as Skins, Pets and
  // Unlocked do.
  const game::Game* flow;
  const game::DataManager* data;
  const DumpCensus& census;
  const GameView& view;
};

nlohmann::json Screens(const DumpCensus& census) {
  nlohmann::json screens = nlohmann::json::array();
  for (game::AMenu* screen : census.Of<game::AMenu>()) screens.push_back(screen->gameObject().name);
  return screens;
}

struct Entry {
  std::string_view key;
  // A plain function pointer, so the table can be constant. The lambdas can capture nothing and
  // get what they need from the Scope or from global state.
  nlohmann::json (*make)(const Scope&);
};

// Every entry of a dump but the series of a free-throw level, which only such a level has.
constexpr Entry kEntries[] = {
    {"seed", [](const Scope& at) -> nlohmann::json { return at.session.seed(); }},
    {"time", [](const Scope& at) -> nlohmann::json { return at.view.time; }},
    {"realTime", [](const Scope& at) -> nlohmann::json { return at.view.realTime; }},
    {"timeScale", [](const Scope& at) -> nlohmann::json { return at.view.timeScale; }},
    {"focused", [](const Scope& at) -> nlohmann::json { return at.engine.focused(); }},
    {"state", [](const Scope& at) -> nlohmann::json { return engine::EnumName(at.view.state); }},
    {"level", [](const Scope& at) -> nlohmann::json { return at.view.level; }},
    {"map", [](const Scope& at) { return MapOf(at.view.map); }},
    {"screens", [](const Scope& at) { return Screens(at.census); }},
    {"buttons", [](const Scope& at) { return Buttons(at.view.buttons); }},
    {"texts", [](const Scope& at) { return Texts(at.census); }},
    {"store", [](const Scope& at) { return Store(at.engine); }},
    {"unsaved",
     [](const Scope& at) -> nlohmann::json {
       return engine::StoreService::Of(at.engine).store().UnsavedKeys();
     }},
    {"player", [](const Scope& at) { return PlayerOf(at.view.player); }},
    {"ball", [](const Scope& at) { return BallOf(at.view.ball); }},
    {"allies", [](const Scope& at) { return Allies(at.view.allies); }},
    {"hoop", [](const Scope& at) { return HoopOf(at.view.hoop); }},
    {"opponents", [](const Scope& at) { return Opponents(at.view.opponents); }},
    {"obstacles", [](const Scope& at) { return Obstacles(at.view.obstacles); }},
    {"tutorial", [](const Scope& at) { return Tutorial(at.census); }},
    {"sounds", [](const Scope& at) { return Sounds(at.engine); }},
    {"abilities", [](const Scope& at) { return HudDump::Abilities(at.view.abilities); }},
    {"hud", [](const Scope&) { return HudDump::Hud(); }},
    {"gauge", [](const Scope& at) { return HudDump::Gauge(at.view.gauge); }},
    {"skins", [](const Scope& at) { return Skins(at.flow, at.data); }},
    {"bonuses", [](const Scope& at) { return Bonuses(at.census); }},
    {"pets", [](const Scope& at) { return Pets(at.flow); }},
    {"minigame", [](const Scope& at) { return MinigameDump::Minigame(at.view.minigame); }},
    {"progress",
     [](const Scope& at) {
       // The display is looked up when the entry is made, so a capture without this key does not
       // search for it.
       return ProgressDump::Progress(at.session.census().progressDisplay(at.engine));
     }},
    {"adverts", [](const Scope&) { return Adverts(); }},
};

constexpr std::string_view kFreeThrow = "freeThrow";

template <class Wanted>
nlohmann::json Entries(GameSession& session, const GameView& view, Wanted wanted) {
  // Gathered once for each capture and made mostly of references, so it must not outlive this
  // call.
  const Scope scope{session,
                    session.engine(),
                    game::VantorBehaviour::GAME.get(),
                    game::VantorBehaviour::DATAMANAGER.get(),
                    session.census(),
                    view};
  nlohmann::json dump = nlohmann::json::object();
  // The key is tested before the value is made, so entries nobody asked for cost no work.
  for (const Entry& entry : kEntries)
    if (wanted(entry.key)) JsonEntries(dump).Put(entry.key, entry.make(scope));
  // Outside a free-throw level the key is absent and not null, though At answers null in both
  // cases.
  if (wanted(kFreeThrow))
    if (view.freeThrow.present)
      dump[std::string(kFreeThrow)] = FreeThrowDump::Series(view.freeThrow);
  return dump;
}

}  // namespace

nlohmann::json StateDump::Capture(GameSession& session) {
  GameView view;
  view.Read(session);
  return Capture(session, view);
}

// Parts of the dump come from the view and parts from the live session, so the view should be read
// from this session with no frame run in between; otherwise the two show different moments.
nlohmann::json StateDump::Capture(GameSession& session, const GameView& view) {
  return Entries(session, view, [](std::string_view) { return true; });
}

nlohmann::json StateDump::Capture(GameSession& session, Keys keys) {
  // The whole view is read even for a single key; the saving lies in the entries that are not
  // made. A key that names no entry is ignored without an error.
  GameView view;
  view.Read(session);
  return Entries(session, view, [keys](std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  });
}

void StateDump::ForgetSounds(engine::Engine& engine) {
  // Does nothing when sounds are not being recorded.
  if (auto* recording = engine::AudioService::Of(engine).recording()) recording->Clear();
}

// Follows the path one part at a time: `player.position.0` takes the key player, then the key
// position, then the first item of that array. A path with no match gives null, so a caller cannot
// tell a missing value from a null one.
nlohmann::json StateDump::At(const nlohmann::json& dump, const std::string& path) {
  const nlohmann::json* node = &dump;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t dot = path.find('.', start);
    const std::string part = path.substr(start, dot == std::string::npos ? dot : dot - start);
    // The kind of the node decides how a part is read, so digits are a key in an object and an
    // index in an array. The contains test must come first, because reading a missing key from a
    // constant JSON object is undefined.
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
  // The -1 keeps the dump on one line, so a reader on a pipe can take it line by line. Bytes that
  // are not valid UTF-8 are replaced, where the default handler would throw.
  return dump.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace app
