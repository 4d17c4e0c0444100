#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bench/ShippedScene.h"
#include "engine/audio/AudioService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/core/ResourcesManager.h"
#include "game/court/Player.h"
#include "game/opponents/Opponent.h"

namespace bench {

constexpr float kFrame = 1.0f / 60;

// What a level puts on the court against the player.
inline int Crowding(const engine::GameObject& level) {
  int count = static_cast<int>(level.GetComponentsInChildren<game::Opponent>(true).size());
  for (int i = 0; i < level.transform().childCount(); ++i)
    count += level.transform().GetChild(i).gameObject().CompareTag("Obstacle");
  return count;
}

struct BusiestLevel {
  int level = 1;
  std::string map;
  int crowding = 0;
};

// The level whose template has the most opponents and obstacles, found by asking the game's
// own catalogue for each level in turn, so it stays right when templates are added.
inline BusiestLevel FindBusiestLevel() {
  const std::filesystem::path store =
      std::filesystem::temp_directory_path() / "hoops-bench-scout.db";
  std::filesystem::remove(store);
  BusiestLevel busiest;
  {
    engine::Engine engine;
    engine::StoreService::Of(engine).Open(store);
    LoadShippedScene(engine);
    game::ResourcesManager& catalogue = *game::VantorBehaviour::RESOURCESMANAGER;
    // Every template comes before the first level drawn at random, and a draw can only
    // repeat one: the first level to reach the most is a fixed one.
    const int levels = 2 * catalogue.numberMaps + game::ResourcesManager::LEVELS_BEFORE_MAPBONUS;
    for (int level = 1; level <= levels; ++level) {
      engine::StoreService::Of(engine).store().SetInt("LEVEL1", level);
      catalogue.SetMapLast(nullptr);
      const game::Map* map = catalogue.GetMap();
      if (!map) continue;
      const int crowding = Crowding(map->gameObject());
      if (crowding > busiest.crowding) busiest = {level, map->gameObject().name, crowding};
    }
    engine.Quit();
  }
  std::filesystem::remove(store);
  return busiest;
}

// The shipped game headless on its busiest level, at the home screen with the level built.
class ShippedCourt {
 public:
  explicit ShippedCourt(const char* storeName) : store_(StorePath(storeName)) {
    static const BusiestLevel busiest = FindBusiestLevel();
    busiest_ = busiest;
    engine::Screen::SetSize(390, 844);
    std::filesystem::remove(store_);
    engine::StoreService::Of(engine).Open(store_);
    engine::StoreService::Of(engine).store().SetInt("LEVEL1", busiest_.level);
    LoadShippedScene(engine);
    // The bank is read at start, as the game's content check reads it; headless, no effect is
    // synthesised.
    engine::AudioService::Of(engine).bank();
    driver.RunFor(0.5f);
  }
  ~ShippedCourt() { engine.Quit(); }
  ShippedCourt(const ShippedCourt&) = delete;
  ShippedCourt& operator=(const ShippedCourt&) = delete;

  const BusiestLevel& busiest() const { return busiest_; }

  // Play starts with the player standing at the start line; a moment mid-court wakes every
  // waiting opponent, which then runs back at it.
  void StartEveryOpponent() {
    game::Game& flow = *game::VantorBehaviour::GAME;
    game::Player& runner = *game::VantorBehaviour::PLAYER;
    flow.SetState(game::Game::States::Playing);
    driver.RunFrames(1);
    runner.SetSpeed(0);
    const glm::vec3 start = runner.transform().position();
    for (float z : {20.0f, 35.0f, 50.0f}) {
      runner.transform().SetPosition({0, 0, z});
      driver.RunFrames(2);
    }
    runner.transform().SetPosition(start);
    driver.RunFrames(30);
  }

  // Back at the home screen with the level built anew, as after a lost level.
  void Restart() {
    game::Game& flow = *game::VantorBehaviour::GAME;
    if (flow.state() == game::Game::States::Playing) flow.Lose();
    flow.SetState(game::Game::States::Home);
    driver.RunFrames(3);
  }

  std::vector<game::Opponent*> Opponents() {
    std::vector<game::Opponent*> found;
    for (const auto& root : engine.scene().roots())
      for (game::Opponent* opponent : root->GetComponentsInChildren<game::Opponent>(false))
        found.push_back(opponent);
    return found;
  }

  // Every opponent of the level knocked down at once, its bones falling as a ragdoll.
  void KnockEveryOpponentDown() {
    game::Player& runner = *game::VantorBehaviour::PLAYER;
    for (game::Opponent* opponent : Opponents())
      opponent->DoRagdoll(true, {0, 0, 1}, runner.transform());
  }

  engine::Engine engine;
  engine::HeadlessDriver driver{engine, kFrame};

 private:
  static std::filesystem::path StorePath(const char* name) {
    return std::filesystem::temp_directory_path() / name;
  }

  std::filesystem::path store_;
  BusiestLevel busiest_;
};

}  // namespace bench
