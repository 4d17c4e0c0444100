#include "app/GameSession.h"

#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "game/GameTypes.h"
#include "game/core/DeveloperKeys.h"
#include "game/services/VantorManager.h"

namespace app {

void GameSession::RegisterTypes() {
  static const bool registered = [] {
    engine::RegisterEngineTypes();
    game::RegisterGameTypes();
    return true;
  }();
  (void)registered;
}

GameSession::GameSession(const CommandLine& line)
    : engine_(std::make_unique<engine::Engine>()), driver_(*engine_, line.dt) {
  RegisterTypes();
  engine::Random::Seed(line.seed);
  engine::Screen::SetSize(line.screenWidth, line.screenHeight);
  engine::Assets& assets = engine::Assets::Of(*engine_);
  if (line.assetRoot) assets.SetRoot(*line.assetRoot);
  OpenStore(line);
  assets.LoadScene("Scenes/Main");
  if (line.developerKeys)
    engine_->scene().CreateObject("DeveloperKeys")->AddComponent<game::DeveloperKeys>();
}

GameSession::~GameSession() {
  engine_->Quit();
}

void GameSession::OpenStore(const CommandLine& line) {
  const std::filesystem::path file = line.storePath
                                         ? std::filesystem::path(*line.storePath)
                                         : engine::KeyValueStore::DefaultPath("hoopsrun");
  engine::StoreService::Of(*engine_).Open(file);
  Vantor::GameUtils::VantorManager::SetJournalPath(file.parent_path() / "events.jsonl");
}

}  // namespace app
