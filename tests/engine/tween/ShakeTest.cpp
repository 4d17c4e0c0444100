/*
 * Checks shaking from two sides: the points that ShakePath builds, and a running tween that moves
 * a component's position and puts it back. With randomness 0 the path is a plain swing, so
 * direction and length can be compared from point to point.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/tween/ShakePath.h"
#include "engine/tween/ValueTweens.h"

namespace {

struct CountCase {
  int vibrato;
  float duration;
  std::size_t points;
};

TEST(TweenShake, PathSwingsToAndFroShrinkingBackToTheStart) {
  // The expected count is vibrato times duration, 30 x 0.5 = 15, but the last case wants 2 where
  // 10 x 0.1 gives 1.
  const CountCase cases[] = {{10, 1, 10}, {30, 0.5f, 15}, {10, 0.1f, 2}};
  for (const CountCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.vibrato << " x " << c.duration);
    engine::Random::Seed(5);
    engine::ShakePath path;
    path.Build({.duration = c.duration, .strength = 2, .vibrato = c.vibrato, .randomness = 0});
    const auto& points = path.points();
    ASSERT_EQ(points.size(), c.points);
    EXPECT_NEAR(glm::length(points[0]), 2, 1e-5f);
    EXPECT_EQ(points.back(), glm::vec2(0, 0));
    // Leaves out the last point, which is zero and cannot be normalized. With two points the loop
    // does not run.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
      EXPECT_LT(glm::length(points[i]), glm::length(points[i - 1]));
      const float facing = glm::dot(glm::normalize(points[i]), glm::normalize(points[i - 1]));
      EXPECT_NEAR(facing, -1, 1e-4f) << "point " << i;
    }
  }
}

class Panel : public engine::Component {
  ENGINE_COMPONENT(Panel, engine::Component);

 public:
  glm::vec2 anchored{3, 4};
};

TEST(TweenShake, ShakeLeavesTheAnchorAndReturnsExactly) {
  engine::Engine engine;
  engine::HeadlessDriver driver(engine, 0.05f);
  auto* panel = engine.scene().CreateObject("Panel")->AddComponent<Panel>();
  engine::ValueTweens::Shake(
      *panel, [panel] { return panel->anchored; },
      [panel](const glm::vec2& p) { panel->anchored = p; }, {.duration = 0.5f, .strength = 5});
  float farthest = 0;
  // 12 frames of 0.05 s make 0.6 s, past the shake's 0.5 s.
  for (int frame = 0; frame < 12; ++frame) {
    driver.RunFrames(1);
    farthest = std::max(farthest, glm::length(panel->anchored - glm::vec2(3, 4)));
  }
  EXPECT_GT(farthest, 1);
  EXPECT_EQ(panel->anchored, glm::vec2(3, 4));
}

}  // namespace
