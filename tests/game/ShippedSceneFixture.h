/*
 * Lets a test play the game's main scene without a window: it loads the scene, finds objects by
 * path, taps them through the input queue and chooses how adverts end. A test calls Load before
 * anything else here, because the accessors read global pointers that belong to the loaded game.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/services/AdsManager.h"
#include "game/services/ScriptedAdProvider.h"
#include "game/services/VantorManager.h"

namespace testing_game {

// The shipped scene on an in-memory store, driven through pointer events like a player.
class ShippedSceneFixture : public testing::Test {
 protected:
  using States = game::Game::States;
  using Advert = Vantor::GameUtils::ScriptedAdProvider;

  // Sets the asset folder only; loading is left to the test, which can prepare things first.
  void SetUp() override { engine::Assets::Of(engine).SetRoot(HOOPS_ASSET_DIR); }
  void Load() {
    engine::Assets::Of(engine).LoadScene("Scenes/Main");
    driver.RunFrames(2);
  }

  // Dereferenced without a check, as is the data manager below.
  game::Game& flow() const { return *game::VantorBehaviour::GAME; }
  game::DataManager& data() const { return *game::VantorBehaviour::DATAMANAGER; }
  engine::GameObject& Object(const std::string& path) const {
    engine::GameObject* found = engine.scene().Find(path);
    // A wrong path ends the test with its name instead of a null pointer.
    if (!found) throw std::runtime_error("no object " + path);
    return *found;
  }
  void QueueAdvert(Advert::Result result, float seconds) {
    auto& ads = *Vantor::GameUtils::VantorManager::instance->adsManager;
    // The cast to a reference throws if the provider is not the scripted one.
    dynamic_cast<Advert&>(ads.provider()).Queue({result, seconds});
  }
  // A press and a release on the named button's centre, a frame apart.
  void Tap(const std::string& path) {
    auto* rect = Object(path).GetComponent<engine::RectTransform>();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(rect, nullptr) << path;
    // Already in window pixels, so it needs no conversion.
    const glm::vec2 at = rect->screenRect().center();
    auto& input = engine::InputSystem::Of(engine);
    input.Push({engine::PointerEvent::Kind::Down, at, 0});
    driver.RunFrames(1);
    input.Push({engine::PointerEvent::Kind::Up, at, 0});
    driver.RunFrames(1);
  }
  bool Shown(const std::string& path) const { return Object(path).activeInHierarchy(); }

  // Mutable because the const helpers look objects up through it. Declared before the driver,
  // which is built on it.
  mutable engine::Engine engine;
  engine::HeadlessDriver driver{engine};
};

}  // namespace testing_game
