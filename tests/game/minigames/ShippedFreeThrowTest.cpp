/*
 * Loads the shipped scene and maps instead of building a court, and checks that their settings
 * make a playable free throw: distinct spots, a line set up around its marker, a sway of fair
 * difficulty and a complete overlay. The level is chosen through the store, and the difficulty is
 * measured by watching the sway without pressing.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/StoreService.h"
#include "game/ShippedSceneFixture.h"
#include "game/abilities/MenuGame.h"
#include "game/core/Map.h"
#include "game/court/Ball.h"
#include "game/court/Player.h"
#include "game/minigames/FreeThrow.h"
#include "game/minigames/FreeThrowUI.h"

namespace {

class ShippedFreeThrow : public testing_game::ShippedSceneFixture {
 protected:
  void PlayLevel(int level) {
    // Stored before Load, so that the scene comes up with this level's map.
    engine::StoreService::Of(engine).store().SetInt("LEVEL1", level);
    Load();
    flow().SetState(States::Playing);
  }
  game::FreeThrow& Series() const {
    return *flow().map->GetComponentInChildren<game::FreeThrow>(true);
  }
  // The share of moments of the sway at which a press would score, over a few swings.
  float HitShare() {
    // An ASSERT cannot be used here, because it returns without a value and this method returns a
    // float.
    EXPECT_TRUE(driver.RunUntil([&] { return Series().aiming(); }, 3));
    int hits = 0;
    // Whole swings give each phase of the sway equal weight; stopping partway would favour the
    // phases seen more often.
    const int frames = static_cast<int>(3 * Series().aimSwayPeriod / driver.frameDelta());
    for (int i = 0; i < frames; ++i) {
      driver.RunFrames(1);
      hits += Series().AimError() < game::Ball::kHitDistance;
    }
    return static_cast<float>(hits) / static_cast<float>(frames);
  }
};

struct LevelCase {
  int level;
  const char* map;
};

class ShippedFreeThrowLevels : public ShippedFreeThrow,
                               public testing::WithParamInterface<LevelCase> {};

// Spots on the court at different distances, the line drawn in its own space around the marker,
// and a sway that makes a press at a random moment miss more often than not.
TEST_P(ShippedFreeThrowLevels, SpotsLineAndSwayMakeAFairSeries) {
  PlayLevel(GetParam().level);
  ASSERT_EQ(flow().map->gameObject().name, GetParam().map);
  EXPECT_EQ(flow().map->minigame, game::Map::TypeGame::FreeThrow);
  game::FreeThrow& series = Series();
  ASSERT_GE(series.posShoots.size(), 4u);
  std::set<int> distances;
  for (const auto& spot : series.posShoots) {
    const glm::vec3 at = spot->position();
    EXPECT_LT(std::abs(at.x), 4.5f) << "inside the side lines";
    // Distances are compared in tenths of a unit: 6.24 and 6.28 both become 62, and the set would
    // then be smaller than the list of spots.
    distances.insert(static_cast<int>(10 * glm::distance(at, series.posBasket())));
  }
  EXPECT_EQ(distances.size(), series.posShoots.size());
  ASSERT_TRUE(series.lineRenderer && series.invisibleBall);
  EXPECT_EQ(series.invisibleBall->parent(), &series.lineRenderer->transform());
  EXPECT_FALSE(series.lineRenderer->useWorldSpace);
  EXPECT_GT(series.lineRenderer->startWidth, 0.05f);
  const float share = HitShare();
  // For comparison, a sine sway of 4 units with a hit distance of 2 scores a third of the time.
  EXPECT_GT(share, 0.15f);
  EXPECT_LT(share, 0.4f);
  EXPECT_TRUE(flow().menuGame->freeThrowUI->ShootButtonShown());
}

INSTANTIATE_TEST_SUITE_P(FreeThrow, ShippedFreeThrowLevels,
                         testing::Values(LevelCase{8, "Map6"}, LevelCase{14, "Map11"}),
                         [](const auto& info) { return std::string(info.param.map); });

TEST_F(ShippedFreeThrow, TheSecondSeriesSwaysFaster) {
  auto period = [this](const char* path) {
    return engine::Assets::Of(engine)
        .LoadTemplate(path)
        ->GetComponent<game::FreeThrow>()
        ->aimSwayPeriod;
  };
  // A shorter period is a quicker swing; the templates are read directly, so neither level has to
  // be played.
  EXPECT_LT(period("Maps/Map11"), period("Maps/Map6"));
}

TEST_F(ShippedFreeThrow, TheOverlayHasFiveMarkersAndAShootButtonThePlayerCanRead) {
  PlayLevel(8);
  const game::FreeThrowUI& overlay = *flow().menuGame->freeThrowUI;
  ASSERT_EQ(overlay.pointUis.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(overlay.MarkerState(i), i < 3 ? "empty" : "locked");
  EXPECT_EQ(overlay.bShoot->gameObject().name, "bFreeThrowShoot");
}

}  // namespace
