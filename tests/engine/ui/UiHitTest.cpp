/*
 * Checks which button a point or a tap reaches when rectangles are scaled, overlap or are covered.
 * Points are given in reference space and turned into window pixels before the UI system sees
 * them. Two routes are compared: a direct query for the button at a point, and a full tap sent
 * through the input queue over two frames, whose clicks are counted. Both must follow the drawing
 * order, so what is drawn last is hit first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Kind = engine::PointerEvent::Kind;

// Null when no button takes the point, including when something else covers it.
engine::Button* ButtonAt(uitest::UiTestScene& scene, glm::vec2 reference) {
  return engine::UiSystem::Of(scene.engine).ButtonAt(uitest::UiTestScene::Pixel(reference));
}

// Scaling about the centre turns 400 x 200 into 200 x 100, so the button spans 500 to 700 by 950
// to 1050. The point 695, 1045 is just inside; 710 and 1060 are outside, though the unscaled
// rectangle would hold them.
TEST(UiHit, HalfScaledButtonIsHitOnlyInItsHalfSizeRectangle) {
  uitest::UiTestScene scene;
  engine::Button* button = scene.AddButton("Half", {600, 1000}, {400, 200});
  button->transform().SetLocalScale({0.5f, 0.5f, 1});
  struct Case {
    glm::vec2 point;
    bool hit;
  };
  const Case cases[] = {
      {{600, 1000}, true},  {{695, 1045}, true},  {{505, 955}, true},  {{710, 1000}, false},
      {{490, 1000}, false}, {{600, 1060}, false}, {{600, 940}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
    EXPECT_EQ(ButtonAt(scene, c.point) == button, c.hit);
  }
  // The button's callback keeps the counter's address, so the counter must stay where it is for as
  // long as the button can be clicked.
  uitest::ClickCounter counter(button);
  scene.Tap({710, 1000}, {710, 1000});
  EXPECT_EQ(counter.clicks, 0);
  scene.Tap({695, 1045}, {695, 1045});
  EXPECT_EQ(counter.clicks, 1);
}

TEST(UiHit, TopmostOfOverlappingButtonsTakesThePress) {
  struct Case {
    std::string name;
    // Makes two overlapping buttons and returns {the one on top, the one below}.
    std::function<std::pair<engine::Button*, engine::Button*>(uitest::UiTestScene&)> build;
  };
  const Case cases[] = {
      {"later sibling",
       [](uitest::UiTestScene& s) {
         auto* below = s.AddButton("A", {600, 1000}, {400, 400});
         // A spans 400 to 800 and B 500 to 900 across, so the press at 600 falls in both.
         return std::pair{s.AddButton("B", {700, 1000}, {400, 400}), below};
       }},
      {"child over its parent",
       [](uitest::UiTestScene& s) {
         auto* parent = s.AddButton("Parent", {600, 1000}, {400, 400});
         auto* child = s.AddButton("Child", {0, 0}, {100, 100}, &parent->gameObject());
         // The child was placed on the parent's bottom-left corner; moving both anchors to the
         // middle brings its centre to 600, 1000, the point pressed.
         child->GetComponent<engine::RectTransform>()->SetAnchorMin({0.5f, 0.5f});
         child->GetComponent<engine::RectTransform>()->SetAnchorMax({0.5f, 0.5f});
         return std::pair{child, parent};
       }},
      {"later canvas",
       [](uitest::UiTestScene& s) {
         auto* below = s.AddButton("A", {600, 1000}, {400, 400});
         // Both canvases have sorting order 0, so the one made later lies on top.
         return std::pair{s.AddButton("B", {600, 1000}, {400, 400}, s.MakeCanvas("Top")), below};
       }},
      {"higher sorting order",
       [](uitest::UiTestScene& s) {
         auto* top = s.AddButton("A", {600, 1000}, {400, 400});
         // The first canvas rises to 5 while the later one stays at 0, so sorting order must win
         // over creation order.
         s.canvas->GetComponent<engine::Canvas>()->SetSortingOrder(5);
         return std::pair{top, s.AddButton("B", {600, 1000}, {400, 400}, s.MakeCanvas("Low"))};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uitest::UiTestScene scene;
    auto [top, below] = c.build(scene);
    uitest::ClickCounter topClicks(top), belowClicks(below);
    scene.Tap({600, 1000}, {600, 1000});
    EXPECT_EQ(topClicks.clicks, 1);
    EXPECT_EQ(belowClicks.clicks, 0);
    // Hidden, the top one no longer covers the other.
    top->gameObject().SetActive(false);
    // Proves that the lower button could be hit all along and was only covered.
    EXPECT_EQ(ButtonAt(scene, {600, 1000}), below);
  }
}

TEST(UiHit, OnlyRaycastTargetsShieldWhatLiesBelow) {
  uitest::UiTestScene scene;
  engine::Button* button = scene.AddButton("Button", {600, 1000}, {400, 200});
  // A label on the button passes its presses to the button.
  auto* label = scene.engine.scene().CreateObject("Label", &button->gameObject());
  label->AddComponent<engine::RectTransform>();
  label->AddComponent<engine::Text>();
  EXPECT_EQ(ButtonAt(scene, {600, 1000}), button);

  // A panel drawn over the button takes the press for itself, which then pans.
  auto* panel = scene.engine.scene().CreateObject("Panel", scene.canvas);
  scene.Place(panel, {600, 1000}, {1000, 1000});
  // An image takes raycasts unless told otherwise: the panel blocks the button before any flag is
  // set.
  auto* image = panel->AddComponent<engine::Image>();
  auto& ui = engine::UiSystem::Of(scene.engine);
  EXPECT_EQ(ui.Raycast(uitest::UiTestScene::Pixel({600, 1000})), panel);
  // The query stops at the topmost target. It does not look further down for a button.
  EXPECT_EQ(ButtonAt(scene, {600, 1000}), nullptr);

  image->SetRaycastTarget(false);
  EXPECT_EQ(ButtonAt(scene, {600, 1000}), button);
  // Turned back on first, so that disabling the image is the only reason the next query gets
  // through.
  image->SetRaycastTarget(true);
  image->SetEnabled(false);
  EXPECT_EQ(ButtonAt(scene, {600, 1000}), button);
}

}  // namespace
