#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputSystem.h"
#include "game/core/TutoGame.h"
#include "game/court/CourtFixture.h"

namespace {

using testing_game::CourtFixture;
using States = game::Game::States;

// The hint sits under the game's canvas, hidden in the scene until the game shows it.
class TutoGameTest : public CourtFixture {
 protected:
  void ShowHint(int level) {
    BuildCourt();
    for (int i = 1; i < level; ++i) data->NextLevel();
    flow->panController = flow->GetComponent<game::PanController>();
    engine::GameObject* object = engine.scene().CreateObject("TutoGame");
    object->SetActive(false);
    object->AddComponent<game::TutoGame>();
    object->SetActive(true);
    hint = object;
    driver.RunFrames(1);
  }

  // One finger down, moved through `path` (offsets from the down point, one per frame), and
  // lifted only when `lift` says so.
  void Drag(const std::vector<glm::vec2>& path, bool lift = true) {
    auto& input = engine::InputSystem::Of(engine);
    const glm::vec2 from{400, 1200};
    input.Push({engine::PointerEvent::Kind::Down, from, 0});
    driver.RunFrames(1);
    for (const glm::vec2& offset : path) {
      input.Push({engine::PointerEvent::Kind::Move, from + offset, 0});
      driver.RunFrames(1);
    }
    if (!lift) return;
    input.Push({engine::PointerEvent::Kind::Up, from + path.back(), 0});
    driver.RunFrames(1);
  }

  bool Shown() const { return hint != nullptr; }

  // Empty once the hint is destroyed.
  engine::Ref<engine::GameObject> hint;
};

TEST_F(TutoGameTest, OnTheFirstLevelOnlyALongSidewaysDragDuringPlayRemovesTheHint) {
  ShowHint(1);
  ASSERT_TRUE(Shown());
  Drag({{150, 0}, {300, 0}});
  EXPECT_TRUE(Shown()) << "drags on the home screen do not count";
  Play();
  Drag({{0, 150}, {0, 400}});
  EXPECT_TRUE(Shown()) << "a vertical drag";
  Drag({{60, 0}, {99, 0}});
  EXPECT_TRUE(Shown()) << "99 pixels sideways";
  Drag({{-60, 0}, {-100, 0}}, false);
  EXPECT_FALSE(Shown()) << "100 pixels to the left, still dragging";
}

// A player who steers in nudges has steered too: the strokes add up.
TEST_F(TutoGameTest, ShortStrokesDuringPlayAddUpToRemoveTheHint) {
  ShowHint(1);
  Play();
  Drag({{20, 0}, {40, 0}});
  Drag({{-30, 0}, {-40, 0}});
  EXPECT_TRUE(Shown()) << "80 pixels in all";
  Drag({{25, 0}});
  EXPECT_FALSE(Shown()) << "105 pixels in all";
}

// A player who never steered still reaches the hoop: the hint goes with the shot, off the gauge.
TEST_F(TutoGameTest, TheHintGoesWhenTheShotBegins) {
  ShowHint(1);
  Play();
  driver.RunFrames(2);
  EXPECT_TRUE(Shown());
  player->SetIsPreparingShoot(true);
  driver.RunFrames(2);
  EXPECT_FALSE(Shown());
}

TEST_F(TutoGameTest, FromTheSecondLevelOnTheHintNeverShows) {
  ShowHint(2);
  EXPECT_FALSE(Shown());
  Play();
  Drag({{200, 0}, {400, 0}});
  EXPECT_FALSE(Shown());
}

}  // namespace
