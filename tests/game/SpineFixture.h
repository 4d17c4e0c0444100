#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempFolder.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "game/GameTypes.h"
#include "game/core/Cam.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/core/ResourcesManager.h"
#include "game/court/PanController.h"
#include "game/court/Player.h"

namespace testing_game {

// The game's single objects in a scene built in code, over a folder of tiny map templates
// named Map0.. with the kinds given.
class SpineFixture : public testing::Test {
 protected:
  void SetUp() override {
    root_ = testing_support::MakeTempFolder("hoops-spine");
    std::filesystem::create_directories(root_ / "Maps");
    engine::Assets::Of(engine).SetRoot(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void WriteMaps(int count, const std::string& kind = "Default") {
    for (int i = 0; i < count; ++i) WriteMap("Map" + std::to_string(i), kind);
  }
  void WriteMap(const std::string& name, const std::string& kind) {
    std::ofstream(root_ / "Maps" / (name + ".json"))
        << R"({"name": ")" << name
        << R"(", "kind": "Map", "components": [{"type": "Map", "minigame": ")" << kind << R"("}]})";
  }

  // Builds the registry objects; the catalogue gets `maps` templates and the special map when
  // `special` names one.
  void BuildScene(int maps, const std::string& special = "", int ignoreFirst = 0) {
    auto* catalogueObject = engine.scene().CreateObject("Catalogue");
    catalogueObject->SetActive(false);
    catalogue = catalogueObject->AddComponent<game::ResourcesManager>();
    catalogue->numberMaps = maps;
    catalogue->ignoreFirstMapRandom = ignoreFirst;
    if (!special.empty())
      catalogue->ABversusMap =
          engine::Assets::Of(engine).LoadTemplate("Maps/" + special)->GetComponent<game::Map>();
    data = engine.scene().CreateObject("Data")->AddComponent<game::DataManager>();
    player = MakePlayer();
    cam = engine.scene().CreateObject("Cam")->AddComponent<game::Cam>();
    auto* gameObject = engine.scene().CreateObject("Game");
    gameObject->SetActive(false);
    flow = gameObject->AddComponent<game::Game>();
    gameObject->AddComponent<game::PanController>();
    gameObject->SetActive(true);
    catalogueObject->SetActive(true);
  }

  // The player of the scene; fixtures with a body build a richer one.
  virtual game::Player* MakePlayer() {
    return engine.scene().CreateObject("Player")->AddComponent<game::Player>();
  }

  std::string CurrentMapName() const {
    return flow->map ? flow->map->gameObject().name : std::string("none");
  }

  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  game::Game* flow = nullptr;
  game::DataManager* data = nullptr;
  game::ResourcesManager* catalogue = nullptr;
  game::Player* player = nullptr;
  game::Cam* cam = nullptr;

 private:
  std::filesystem::path root_;
};

}  // namespace testing_game
