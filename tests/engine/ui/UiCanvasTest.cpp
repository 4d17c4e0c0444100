#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using engine::Canvas;
using engine::Rect;

// Restores the headless screen after tests that resize it.
class UiCanvasTest : public testing::Test {
 protected:
  void TearDown() override { engine::Screen::SetSize(1248, 2688); }
};

void ExpectNear(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectRect(const Rect& actual, const Rect& expected) {
  ExpectNear(actual.min, expected.min);
  ExpectNear(actual.max, expected.max);
}

TEST_F(UiCanvasTest, ReferenceMapsToWindowPixels) {
  struct Case {
    int width, height;
    glm::vec2 reference, pixel;
  };
  const float landscape = 1080.0f / 2688.0f;
  const float barWidth = (1920.0f - 1248.0f * landscape) / 2.0f;
  const Case cases[] = {
      // The default window has the reference shape: no bars.
      {585, 1260, {0, 0}, {0, 1260}},
      {585, 1260, {1248, 2688}, {585, 0}},
      {585, 1260, {624, 1344}, {292.5f, 630}},
      // A landscape window keeps the whole height and centres it between side bars.
      {1920, 1080, {0, 0}, {barWidth, 1080}},
      {1920, 1080, {1248, 2688}, {1920 - barWidth, 0}},
      {1920, 1080, {624, 1344}, {960, 540}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " (" << c.reference.x << ", "
                                    << c.reference.y << ")");
    engine::Screen::SetSize(c.width, c.height);
    ExpectNear(Canvas::ReferenceToScreen(c.reference), c.pixel);
    ExpectNear(Canvas::ScreenToReference(c.pixel), c.reference);
  }
  EXPECT_FLOAT_EQ(Canvas::ScaleFactor(), landscape);
  // A press in a side bar lies outside the reference area.
  EXPECT_LT(Canvas::ScreenToReference({10, 540}).x, 0.0f);
}

TEST_F(UiCanvasTest, RectangleFollowsAnchorsPivotAndParents) {
  uitest::UiTestScene scene;
  // A bar stretched across the top, 200 high, with a 40-pixel margin each side.
  auto* bar = scene.engine.scene().CreateObject("Bar", scene.canvas);
  auto* barRect = bar->AddComponent<engine::RectTransform>();
  barRect->SetAnchorMin({0, 1});
  barRect->SetAnchorMax({1, 1});
  barRect->SetPivot({0.5f, 1});
  barRect->SetAnchoredPosition({0, -100});
  barRect->SetSizeDelta({-80, 200});
  ExpectRect(barRect->referenceRect(), {{40, 2388}, {1208, 2588}});
  ExpectRect(barRect->rect(), {{-584, -200}, {584, 0}});

  // An icon pinned to the bar's right end through an object without a rectangle, scaled to
  // half about its own pivot, and the bar itself scaled to half about the top middle.
  auto* group = scene.engine.scene().CreateObject("Group", bar);
  auto* icon = scene.engine.scene().CreateObject("Icon", group);
  auto* iconRect = icon->AddComponent<engine::RectTransform>();
  iconRect->SetAnchorMin({1, 0.5f});
  iconRect->SetAnchorMax({1, 0.5f});
  iconRect->SetPivot({1, 0.5f});
  iconRect->SetSizeDelta({100, 100});
  ExpectRect(iconRect->referenceRect(), {{1108, 2438}, {1208, 2538}});
  icon->transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(iconRect->referenceRect(), {{1158, 2463}, {1208, 2513}});
  bar->transform().SetLocalScale({0.5f, 0.5f, 1});
  ExpectRect(iconRect->referenceRect(), {{891, 2525.5f}, {916, 2550.5f}});

  // In a window half the reference size, pixels halve and y runs down.
  engine::Screen::SetSize(624, 1344);
  ExpectRect(iconRect->screenRect(), {{445.5f, 68.75f}, {458, 81.25f}});
}

TEST_F(UiCanvasTest, WindowCoveringBackdropReachesPastTheBars) {
  uitest::UiTestScene scene;
  // A shade stretched over a small, scaled panel still covers the whole window.
  auto* panel = scene.engine.scene().CreateObject("Panel", scene.canvas);
  scene.Place(panel, {624, 1344}, {400, 400});
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  auto* shade = scene.engine.scene().CreateObject("Shade", panel);
  auto* shadeRect = shade->AddComponent<engine::RectTransform>();
  shadeRect->SetAnchorMin({0, 0});
  shadeRect->SetAnchorMax({1, 1});
  shadeRect->SetSizeDelta({0, 0});
  shadeRect->SetCoversWindow(true);
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{1248, 2688}, Case{1920, 1080}, Case{1440, 1080}, Case{360, 800}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    engine::Screen::SetSize(c.width, c.height);
    ExpectRect(shadeRect->screenRect(),
               {{0, 0}, {static_cast<float>(c.width), static_cast<float>(c.height)}});
  }
}

}  // namespace
