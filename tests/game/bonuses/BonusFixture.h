#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "game/SpineFixture.h"
#include "game/bonuses/Bonus.h"
#include "game/bonuses/BonusModule.h"

namespace testing_game {

// The spine with a bonus registry over hidden templates of the given kinds and keys.
class BonusFixture : public SpineFixture {
 protected:
  using States = game::Game::States;

  void SetUp() override {
    SpineFixture::SetUp();
    game::BonusModule::ResetInstance();
  }

  engine::KeyValueStore& Store() { return engine::StoreService::Of(engine).store(); }

  // A hidden template holding one bonus of kind K under `key`.
  template <class K>
  void AddTemplate(const std::string& key) {
    if (!templates_) {
      templates_ = engine.scene().CreateObject("Templates");
      templates_->SetActive(false);
    }
    auto child = std::make_unique<engine::GameObject>(key);
    K* bonus = templates_->AddChild(std::move(child))->AddComponent<K>();
    bonus->key = key;
    bonus->sprite = "Icon" + key;
    blueprints_.emplace_back(bonus);
  }

  // The scene over `maps` maps, with the registry created after the game's single objects.
  void BuildWithRegistry(int maps = 2) {
    BuildScene(maps);
    auto* object = engine.scene().CreateObject("BonusModule");
    object->SetActive(false);
    registry = object->AddComponent<game::BonusModule>();
    registry->bonuses = blueprints_;
    object->SetActive(true);
    driver.RunFrames(1);
  }

  game::Bonus& Live(const std::string& key) const {
    for (const auto& bonus : registry->bonuses)
      if (bonus->key == key) return *bonus;
    throw std::runtime_error("no bonus " + key);
  }

  static std::vector<std::string> Keys(const std::vector<game::Bonus*>& list) {
    std::vector<std::string> keys;
    for (const game::Bonus* bonus : list) keys.push_back(bonus->key);
    return keys;
  }

  // A map template that refuses the given keys.
  void WriteExcludingMap(const std::string& name, const std::vector<std::string>& refused) {
    nlohmann::json map{{"name", name},
                       {"kind", "Map"},
                       {"components",
                        {{{"type", "Map"}, {"minigame", "Default"}},
                         {{"type", "ExcludeBonus"}, {"bonuses", refused}}}}};
    std::ofstream(engine::Assets::Of(engine).root() / "Maps" / (name + ".json")) << map.dump();
  }

  // Plays the current level and ends it with a win, back on the home screen.
  void PlayAndWin() {
    flow->SetState(States::Playing);
    flow->Win();
    flow->SetState(States::Home);
  }

  game::BonusModule* registry = nullptr;

 private:
  engine::GameObject* templates_ = nullptr;
  std::vector<engine::Ref<game::Bonus>> blueprints_;
};

}  // namespace testing_game
