#include "app/StateDump.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "app/FreeThrowDump.h"
#include "app/GameSession.h"
#include "app/HudDump.h"
#include "app/MinigameDump.h"
#include "app/ProgressDump.h"
#include "app/SceneCensus.h"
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

// The active components the dump lists, from one walk of the scene.
using Census = SceneCensus<engine::Button, engine::Text, game::Ally, game::Opponent, game::Coach,
                           game::TutoGame, game::BonusButton, game::AMenu>;

nlohmann::json MapOf(const game::Game* flow) {
  if (!flow || !flow->map) return nullptr;
  return {{"name", flow->map->gameObject().name}, {"kind", NameOf(flow->map->minigame)}};
}

nlohmann::json Buttons(const Census& census) {
  nlohmann::json buttons = nlohmann::json::array();
  for (engine::Button* button : census.Of<engine::Button>()) {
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

nlohmann::json Vector(const glm::vec3& v) {
  return {v.x, v.y, v.z};
}

nlohmann::json PlayerOf(const game::Player* runner) {
  if (!runner) return nullptr;
  nlohmann::json flags = nlohmann::json::object();
  runner->VisitFlags([&flags](const char* name, bool value) { flags[name] = value; });
  return {{"position", Vector(runner->transform().position())},
          {"forward", Vector(runner->transform().forward())},
          {"t", runner->t()},
          {"life", runner->life()},
          {"speed", runner->Speed()},
          {"flags", flags}};
}

nlohmann::json BallOf(const game::Player* runner) {
  const game::Ball* ball = runner ? runner->ball.get() : nullptr;
  if (!ball) return nullptr;
  const engine::Transform* parent = ball->transform().parent();
  return {{"shown", ball->gameObject().activeInHierarchy()},
          {"held", ball->held()},
          {"position", Vector(ball->transform().position())},
          {"parent", parent ? nlohmann::json(parent->gameObject().Path()) : nullptr}};
}

nlohmann::json HoopOf(const game::Player* runner) {
  if (!runner || !runner->ball || !runner->posDunk) return nullptr;
  return {{"position", Vector(runner->ball->HoopPoint())}};
}

nlohmann::json Allies(const Census& census) {
  nlohmann::json allies = nlohmann::json::array();
  for (game::Ally* ally : census.Of<game::Ally>())
    allies.push_back({{"position", Vector(ally->transform().position())}});
  return allies;
}

nlohmann::json Opponents(const Census& census) {
  nlohmann::json opponents = nlohmann::json::array();
  for (game::Opponent* opponent : census.Of<game::Opponent>())
    opponents.push_back({{"name", opponent->gameObject().name},
                         {"kind", NameOf(opponent->typeDefense())},
                         {"position", Vector(opponent->transform().position())},
                         {"canMove", opponent->CanMove()},
                         {"down", opponent->IsDown()},
                         {"tag", opponent->gameObject().tag}});
  return opponents;
}

// The props of the level that stop the player, with how far each reaches to either side.
nlohmann::json Obstacles(const game::Game* flow) {
  nlohmann::json obstacles = nlohmann::json::array();
  if (!flow || !flow->map) return obstacles;
  for (engine::BoxCollider* box :
       flow->map->gameObject().GetComponentsInChildren<engine::BoxCollider>(false)) {
    const engine::GameObject& prop = box->gameObject();
    if (prop.tag != "Obstacle") continue;
    const float scale = prop.transform().lossyScale().x;
    obstacles.push_back({{"name", prop.name},
                         {"position", Vector(prop.transform().position())},
                         {"halfWidth", box->size.x * 0.5f * scale}});
  }
  return obstacles;
}

nlohmann::json Tutorial(const Census& census) {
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
nlohmann::json Texts(const Census& census) {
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

nlohmann::json Bonuses(const Census& census) {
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

nlohmann::json Common(GameSession& session) {
  engine::Engine& engine = session.engine();
  const engine::Clock& clock = engine.clock();
  const game::Game* flow = game::VantorBehaviour::GAME.get();
  const game::DataManager* data = game::VantorBehaviour::DATAMANAGER.get();
  const game::Player* runner = game::VantorBehaviour::PLAYER.get();
  const Census census(engine);
  nlohmann::json screens = nlohmann::json::array();
  for (game::AMenu* screen : census.Of<game::AMenu>()) screens.push_back(screen->gameObject().name);
  return {{"seed", session.seed()},
          {"time", clock.frameTime()},
          {"realTime", clock.unscaledTime()},
          {"timeScale", clock.paused() ? 0.0f : clock.timeScale()},
          {"focused", engine.focused()},
          {"state", flow ? NameOf(flow->state()) : "None"},
          {"level", data ? data->GetLevel() : game::DataManager::DEFAULT_LEVEL},
          {"map", MapOf(flow)},
          {"screens", screens},
          {"buttons", Buttons(census)},
          {"texts", Texts(census)},
          {"store", Store(engine)},
          {"unsaved", engine::StoreService::Of(engine).store().UnsavedKeys()},
          {"player", PlayerOf(runner)},
          {"ball", BallOf(runner)},
          {"allies", Allies(census)},
          {"hoop", HoopOf(runner)},
          {"opponents", Opponents(census)},
          {"obstacles", Obstacles(flow)},
          {"tutorial", Tutorial(census)},
          {"sounds", Sounds(engine)},
          {"abilities", HudDump::Abilities()},
          {"hud", HudDump::Hud()},
          {"gauge", HudDump::Gauge()},
          {"skins", Skins(flow, data)},
          {"bonuses", Bonuses(census)},
          {"pets", Pets(flow)},
          {"minigame", MinigameDump::Minigame()},
          {"progress", ProgressDump::Progress(engine)},
          {"adverts", Adverts()}};
}

}  // namespace

// The entries every dump has, then those of the level's kind.
nlohmann::json StateDump::Capture(GameSession& session) {
  nlohmann::json dump = Common(session);
  if (nlohmann::json series = FreeThrowDump::Capture(); !series.is_null())
    dump["freeThrow"] = std::move(series);
  return dump;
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
