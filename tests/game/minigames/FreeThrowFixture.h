#pragma once

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "game/abilities/HudFixture.h"
#include "game/minigames/FreeThrow.h"
#include "game/minigames/FreeThrowUI.h"
#include "game/minigames/PointUI.h"

namespace testing_game {

// The HUD's court on a free-throw map: four spots in front of the basket, the aim line with
// its marker as a child, and the overlay with its shoot button and five markers whose
// sprites are named for their look.
class FreeThrowFixture : public HudFixture {
 protected:
  static constexpr float kSway = 4;
  static constexpr float kPeriod = 2;

  // The body's controller also takes the free throw's two triggers.
  void SetUp() override {
    HudFixture::SetUp();
    const auto file = engine::Assets::Of(engine).root() / "Animations" / "Court.json";
    nlohmann::json controller = nlohmann::json::parse(std::ifstream(file));
    for (const char* trigger : {"PrepareShoot", "EndFreeShoot"})
      controller["parameters"].push_back({{"name", trigger}, {"kind", "trigger"}});
    std::ofstream(file) << controller.dump(2);
  }

  // `draws` are queued for the first spot's choice.
  void BuildSeries(std::initializer_list<float> draws = {}, int spots = 4) {
    BuildHud("FreeThrow");
    BuildOverlay();
    engine::GameObject& mapObject = flow->map->gameObject();
    mapObject.SetActive(false);
    const glm::vec3 spotsAt[] = {{0, 0, 34}, {-2, 0, 35}, {2.5f, 0, 35.5f}, {1, 0, 32}};
    auto* lineObject = Ui(mapObject, "AimLine");
    lineObject->SetActive(false);
    line = lineObject->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    auto* marker = Ui(*lineObject, "InvisibleBall");
    series = mapObject.AddComponent<game::FreeThrow>();
    for (int i = 0; i < spots; ++i) {
      auto* spot = Ui(mapObject, "Spot" + std::to_string(i));
      spot->transform().SetPosition(spotsAt[i]);
      series->posShoots.emplace_back(&spot->transform());
    }
    series->lineRenderer = line;
    series->invisibleBall = &marker->transform();
    series->aimSway = kSway;
    series->aimSwayPeriod = kPeriod;
    engine::Random::QueueDraws(draws);
    mapObject.SetActive(true);
    engine::Random::ClearQueuedDraws();
    driver.RunFrames(1);
  }

  void StartSeries() {
    PlayWithHud();
    ASSERT_TRUE(driver.RunUntil([&] { return series->aiming(); }, 2));
  }

  // Presses when the aim is on the basket (a hit) or a quarter swing later, at its edge (a
  // miss), and runs until the series has counted the shot.
  void Shoot(bool hit) {
    ASSERT_TRUE(driver.RunUntil([&] { return series->aiming(); }, 2));
    if (!hit) driver.RunFor(kPeriod / 4);
    const std::size_t before = series->results.size();
    ASSERT_TRUE(overlay->bShoot->Click());
    ASSERT_TRUE(driver.RunUntil([&] { return series->results.size() > before; }, 5));
  }

  std::vector<std::string> Markers() const {
    std::vector<std::string> states;
    for (int i = 0; i < game::FreeThrowUI::kMarkers; ++i) states.push_back(overlay->MarkerState(i));
    return states;
  }

  glm::vec3 PlayerAt() const { return player->transform().position(); }
  int SpotOfPlayer() const {
    for (std::size_t i = 0; i < series->posShoots.size(); ++i)
      if (glm::distance(series->posShoots[i]->position(), PlayerAt()) < 1e-3f)
        return static_cast<int>(i);
    return -1;
  }

  game::FreeThrow* series = nullptr;
  game::FreeThrowUI* overlay = nullptr;
  engine::LineRenderer* line = nullptr;

 private:
  void BuildOverlay() {
    auto* object = Ui(hud->gameObject(), "FreeThrowUI");
    object->SetActive(false);
    overlay = object->AddComponent<game::FreeThrowUI>();
    overlay->bShoot = Ui(*object, "bShoot")->AddComponent<engine::Button>();
    for (int i = 0; i < game::FreeThrowUI::kMarkers; ++i) {
      auto* point = Ui(*object, "Point" + std::to_string(i));
      auto* marker = point->AddComponent<game::PointUI>();
      marker->icon = point->AddComponent<engine::Image>();
      overlay->pointUis.emplace_back(marker);
    }
    overlay->success = "success";
    overlay->failure = "failure";
    overlay->locked = "locked";
    overlay->empty = "empty";
    hud->freeThrowUI = overlay;
  }
};

}  // namespace testing_game
