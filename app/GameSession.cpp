/*
 * Sets up one run of the game and steps it. The constructor registers the types, seeds the
 * generator, sizes the screen and opens the store before it loads the scene, so objects that come
 * up with the scene find this run's settings. After that RunFrames steps either the headless
 * driver or the stepper a window has set, and the destructor quits the engine.
 */
#include "app/GameSession.h"

#include <chrono>

#include "app/ContentCheck.h"
#include "engine/EngineTypes.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "game/GameTypes.h"
#include "game/core/DataManager.h"
#include "game/core/DeveloperKeys.h"
#include "game/core/SceneSpine.h"
#include "game/services/VantorManager.h"

namespace app {
namespace {
constexpr const char* kScene = "Scenes/Main";
}  // namespace

void GameSession::RegisterTypes() {
  // The initializer of a static local runs once per process, so a second session does not register
  // the types again.
  static const bool registered = [] {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    return true;
  }();
  (void)registered;
}

unsigned long long GameSession::ChooseSeed(const CommandLine& line) {
  if (line.seed) return *line.seed;
  // Each launch plays its own draws; the dump shows the seed to replay one with --seed.
  return static_cast<unsigned long long>(
      std::chrono::system_clock::now().time_since_epoch().count());
}

GameSession::GameSession(const CommandLine& line)
    : engine_(std::make_unique<engine::Engine>()),
      driver_(*engine_, line.dt),
      seed_(ChooseSeed(line)),
      developerKeys_(line.developerKeys) {
  RegisterTypes();
  engine::Random::Seed(seed_);
  engine::Screen::SetSize(line.screenWidth, line.screenHeight);
  engine::Assets& assets = engine::Assets::Of(*engine_);
  if (line.assetRoot) assets.SetRoot(*line.assetRoot);
  OpenStore(line);
  assets.LoadScene(kScene, game::SceneSpine::RequiredTypes());
  // Needs the loaded scene, as the check finds the map catalogue and the placed animators in it.
  ContentCheck::Run(*engine_, kScene);
  engine::AnimationLibrary::Preload(engine_->scene());
  if (developerKeys_)
    engine_->scene().CreateObject("DeveloperKeys")->AddComponent<game::DeveloperKeys>();
}

bool GameSession::RunFrames(int count) {
  // Without a stepper the headless driver runs the whole count and the result is true.
  if (!stepper_) {
    driver_.RunFrames(count);
    return true;
  }
  // Once the stepper has said false, open_ stays false: the rest of the count is dropped, and
  // later calls run no frame.
  for (int i = 0; i < count && open_; ++i) open_ = stepper_();
  return open_;
}

GameSession::~GameSession() {
  // The members are destroyed after this body, so the engine is still whole when it quits.
  engine_->Quit();
}

void GameSession::OpenStore(const CommandLine& line) {
  OpenStoreFile(line);
  // Written after the store is opened, so the flag wins over the level the file holds. In a bot
  // run without a store path it goes to the store in memory.
  if (line.level)
    engine::StoreService::Of(*engine_).store().SetInt(std::string(game::DataManager::LEVEL) + "1",
                                                      *line.level);
}

void GameSession::OpenStoreFile(const CommandLine& line) {
  // The bot plays on a store in memory unless told otherwise, so it never touches the
  // player's progress.
  if (line.autoplay && !line.storePath) {
    Vantor::GameUtils::VantorManager::SetJournalPath({});
    return;
  }
  const std::filesystem::path file = line.storePath
                                         ? std::filesystem::path(*line.storePath)
                                         : engine::KeyValueStore::DefaultPath("hoopsrun");
  engine::StoreService::Of(*engine_).Open(file);
  // In the data folder whatever --store names: a store path may be a device or a scratch file.
  const std::filesystem::path dataFolder =
      engine::KeyValueStore::DefaultPath("hoopsrun").parent_path();
  // A folder that cannot be made does not stop the launch, as the error is taken here and dropped.
  std::error_code ignored;
  std::filesystem::create_directories(dataFolder, ignored);
  Vantor::GameUtils::VantorManager::SetJournalPath(dataFolder / "events.jsonl");
}

}  // namespace app
