#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/ShippedSceneFixture.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityManager.h"
#include "game/core/Map.h"
#include "game/core/ResourcesManager.h"
#include "game/court/Ally.h"
#include "game/court/Player.h"
#include "game/opponents/Opponent.h"

// The shipped progression as a player meets it, level after level won from a fresh store.
namespace {

using Kind = game::Map::TypeGame;

constexpr float kSideLine = 5.1f;
constexpr float kScoringZone = 69;
constexpr float kConeHalfWidth = 0.45f;
constexpr float kPlayerRoom = 1.5f;  // the widest gap the player's body needs
// Half a shooting spot, and the player's sensor reaching out of it and into the hoop's zone.
constexpr float kSpotReach = 8.5f;

struct Played {
  int level;
  std::string map;
  Kind kind;
  bool canPass;  // the pass is unlocked when the level starts
  std::vector<glm::vec3> opponents, allies, cones, spots;
};

class ShippedLevels : public testing_game::ShippedSceneFixture {
 protected:
  // Wins every level through the win screen up to the duel after the last template, noting
  // each level's map on the way.
  std::vector<Played> PlayThrough() {
    Load();
    const int lastTemplate = Templates() - 1;
    const int last = lastTemplate + lastTemplate / 4 + 2;
    std::vector<Played> played;
    for (int level = 1; level <= last; ++level) {
      played.push_back(Current(level));
      flow().SetState(States::Playing);
      flow().Win();
      driver.RunFor(2.1f);
      Tap("Canvas/MenuWin/bNext");
    }
    return played;
  }

  Played Current(int level) const {
    const engine::GameObject& root = flow().map->gameObject();
    Played now{level, root.name, flow().map->minigame, PassUnlocked(), {}, {}, {}, {}};
    for (const auto& child : root.children()) {
      const glm::vec3 at = child->transform().position();
      if (child->GetComponent<game::Opponent>()) now.opponents.push_back(at);
      if (child->GetComponent<game::Ally>()) now.allies.push_back(at);
      if (child->tag == "Obstacle") now.cones.push_back(at);
      if (child->tag == "CanScore") now.spots.push_back(at);
    }
    return now;
  }

  static bool PassUnlocked() {
    for (const auto& ability : game::VantorBehaviour::PLAYER->abilityManager->abilities)
      if (ability->abilityType == game::AbilityType::PassAlly) return ability->isUnlocked;
    return false;
  }

  static int Templates() { return game::VantorBehaviour::RESOURCESMANAGER->numberMaps; }
};

// The widest stretch of court a row of cones leaves free.
float WidestGap(std::vector<float> row) {
  std::sort(row.begin(), row.end());
  float from = -kSideLine, widest = 0;
  for (float x : row) {
    widest = std::max(widest, x - kConeHalfWidth - from);
    from = std::max(from, x + kConeHalfWidth);
  }
  return std::max(widest, kSideLine - from);
}

TEST_F(ShippedLevels, EveryTemplateComesOnceInOrderWithTheDuelEveryFifthLevel) {
  const std::vector<Played> played = PlayThrough();
  ASSERT_GE(Templates(), 20);
  int next = 0;
  for (const Played& level : played) {
    SCOPED_TRACE(level.level);
    if (level.level % 5 == 0) {
      EXPECT_EQ(level.map, "MapVersus");
      EXPECT_EQ(level.kind, Kind::Versus);
    } else if (next < Templates()) {
      EXPECT_EQ(level.map, "Map" + std::to_string(next++));
    }
  }
  EXPECT_EQ(next, Templates()) << "templates never played";
  EXPECT_EQ(engine::Assets::Of(engine).LoadTemplate("Maps/Map" + std::to_string(Templates())),
            nullptr)
      << "a template past the catalogue's count";
}

TEST_F(ShippedLevels, TheCurveHoldsEveryKindAndAsksOnlyForUnlockedMoves) {
  const std::vector<Played> played = PlayThrough();
  std::set<Kind> kinds;
  for (const Played& level : played) {
    SCOPED_TRACE(level.map);
    kinds.insert(level.kind);
    if (level.level <= 2) {
      EXPECT_EQ(level.kind, Kind::Default) << "the first levels teach steering and the shot";
      EXPECT_LE(level.opponents.size(), 3u);
    }
    EXPECT_FALSE(level.kind == Kind::FreeThrow && level.level < 6);
    EXPECT_FALSE(!level.allies.empty() && !level.canPass) << "an ally placed for a locked pass";
  }
  for (Kind kind : {Kind::Default, Kind::Defense, Kind::FreeThrow, Kind::Versus, Kind::Boss})
    EXPECT_EQ(kinds.count(kind), 1u) << static_cast<int>(kind);
  for (std::size_t i = 1; i < played.size(); ++i)
    EXPECT_FALSE(played[i].kind == Kind::FreeThrow && played[i - 1].kind == Kind::FreeThrow)
        << played[i].map;
}

TEST_F(ShippedLevels, EverythingStandsOnTheCourtAndNoRowOfConesClosesIt) {
  for (const Played& level : PlayThrough()) {
    SCOPED_TRACE(level.map);
    if (level.kind == Kind::FreeThrow) continue;  // a series stands round the hoop itself
    for (const auto* group : {&level.opponents, &level.allies, &level.cones})
      for (const glm::vec3& at : *group) {
        EXPECT_LT(std::abs(at.x), kSideLine) << at.x << ", " << at.z;
        EXPECT_LT(at.z, kScoringZone) << at.x << ", " << at.z;
      }
    // Leaving one scoring zone takes the shot away, so a spot must not reach the hoop's.
    for (const glm::vec3& spot : level.spots) EXPECT_LT(spot.z, kScoringZone - kSpotReach);
    for (const glm::vec3& cone : level.cones) {
      std::vector<float> row;
      for (const glm::vec3& other : level.cones)
        if (std::abs(other.z - cone.z) < 1) row.push_back(other.x);
      EXPECT_GE(WidestGap(row), kPlayerRoom) << "the row of cones at z = " << cone.z;
    }
  }
}

// Past the last template the draw skips the first levels, which only teach.
TEST_F(ShippedLevels, TheDrawPastTheLastTemplateLeavesOutTheTeachingLevels) {
  Load();
  const int first = game::VantorBehaviour::RESOURCESMANAGER->ignoreFirstMapRandom;
  EXPECT_GE(first, 4);
  EXPECT_LT(first, Templates());
  std::set<std::string> drawn;
  for (int round = 0; round < 60; ++round) {
    data().SetInt(game::DataManager::LEVEL, 26 + round % 4);
    game::VantorBehaviour::RESOURCESMANAGER->SetMapLast(nullptr);
    drawn.insert(game::VantorBehaviour::RESOURCESMANAGER->GetMap()->gameObject().name);
  }
  for (int teaching = 0; teaching < first; ++teaching)
    EXPECT_EQ(drawn.count("Map" + std::to_string(teaching)), 0u) << teaching;
  EXPECT_GT(drawn.size(), 3u);
}

}  // namespace
