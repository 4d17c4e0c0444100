#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GlContext.h"
#include "TempFolder.h"
#include "engine/assets/Assets.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/host/OffscreenTarget.h"
#include "engine/host/Renderer.h"
#include "engine/host/Screenshot.h"
#include "engine/host/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// A quarter of the reference screen: 4 reference pixels per window pixel.
constexpr int kWidth = 312;
// At and the text test use the factor 4 directly, so it must change together with these sizes.
constexpr int kHeight = 672;

// A round polygon of that many corners, in fractions of its box.
std::string DiscCorners(int count) {
  std::ostringstream out;
  for (int i = 0; i < count; ++i) {
    const double angle = 6.283185307 * i / count;
    out << (i ? ", " : "") << "[" << 0.5 + 0.5 * std::cos(angle) << ", "
        << 0.5 + 0.5 * std::sin(angle) << "]";
  }
  return out.str();
}

class HostUi : public testing::Test {
 protected:
  void SetUp() override {
    if (!hosttest::NoGlReason().empty()) GTEST_SKIP() << hosttest::NoGlReason();
  }
  HostUi() {
    root = testing_support::MakeTempFolder("hoops-host-ui");
    std::filesystem::create_directories(root / "UI");
    std::ofstream(root / "UI" / "Sprites.json") << R"({"sprites": {
      "Star": {"shapes": [{"kind": "star", "points": 5, "innerRatio": 0.5, "fill": "#FFFFFF"}]},
      "Framed": {"shapes": [{"kind": "rect", "fill": "#FFFFFF", "outline": "#000000",
                             "outlineWidth": 0.2}]},
      "Disc": {"shapes": [{"kind": "polygon", "fill": "#FFFFFF", "vertices": [)"
                                                << DiscCorners(48) << "]}]}}}";
    engine::Assets::Of(engine).SetRoot(root);
    canvas = engine.scene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  ~HostUi() override { std::filesystem::remove_all(root); }

  // An image centred at a reference point.
  engine::Image& Place(const char* name, glm::vec2 centre, glm::vec2 size, glm::vec4 color,
                       const char* sprite = "") {
    auto* object = engine.scene().CreateObject(name, canvas);
    auto* rect = object->AddComponent<engine::RectTransform>();
    // With both anchors on the lower left corner, the position counts from there and the size
    // delta is the full size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetAnchoredPosition(centre);
    rect->SetSizeDelta(size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetSprite(sprite);
    return *image;
  }

  void Shoot() {
    image = engine::Screenshot::Render(engine, kWidth, kHeight, 1);
    // HOST_SHOT=file.png keeps the picture for a look.
    if (const char* path = std::getenv("HOST_SHOT")) engine::Screenshot::WritePng(image, path);
  }
  // The window pixel of a reference point.
  glm::vec4 At(glm::vec2 reference) const {
    // Flips y: reference (300, 2300) is column 75 and row 672 - 575 = 97. A y of 0 would give row
    // 672, just past the last one, so points must lie above the bottom edge.
    return image.At(static_cast<int>(reference.x / 4), static_cast<int>(kHeight - reference.y / 4));
  }

  engine::Engine engine;
  std::filesystem::path root;
  engine::GameObject* canvas = nullptr;
  engine::PixelImage image;
};

TEST_F(HostUi, ImagesAppearInTheirRectsWithColourScaleAndFill) {
  Place("Red", {300, 2300}, {400, 200}, {1, 0, 0, 1});
  auto& half = Place("HalfGreen", {900, 2300}, {400, 200}, {0, 1, 0, 1});
  // The image spans x from 700 to 1100, so half a fill ends at 900: 800 is covered and 1000 is
  // not.
  half.SetFillMethod(engine::Image::FillMethod::Horizontal);
  half.SetFillAmount(0.5f);
  auto& faded = Place("Faded", {300, 1800}, {200, 200}, {1, 1, 1, 0.5f});
  faded.transform().SetLocalScale({2, 2, 1});
  Place("Star", {900, 1800}, {400, 400}, {1, 1, 0, 1}, "Star");
  Place("Framed", {300, 1200}, {400, 400}, {0, 0, 1, 1}, "Framed");
  Shoot();

  EXPECT_EQ(At({300, 2300}), glm::vec4(1, 0, 0, 1));
  // The image's top edge is at 2400, so this point is 20 units, or 5 pixels, above it.
  EXPECT_EQ(At({300, 2420}), At({20, 20}));  // just above it: background
  EXPECT_EQ(At({800, 2300}), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(At({1000, 2300}), At({20, 20}));  // the unfilled half
  // Scaled 2x about its centre, half see-through over the background.
  const glm::vec4 background = At({20, 20});
  // 180 from the centre is outside the unscaled half width of 100 but inside the scaled 200, so
  // this also proves the scale.
  const glm::vec4 blended = At({300 + 180, 1800});
  // At alpha 0.5 the white image and the background contribute half each.
  EXPECT_NEAR(blended.x, (1 + background.x) / 2, 0.02f);
  // A star covers its middle, not its box's lower corners.
  EXPECT_EQ(At({900, 1800}), glm::vec4(1, 1, 0, 1));
  // Only 20 units in from the lower left corner of the star's box at (700, 1600), which a filled
  // rectangle would cover.
  EXPECT_EQ(At({720, 1620}), background);
  // The outline is drawn inside the edge in the outline colour, times the image colour.
  EXPECT_EQ(At({300, 1200}), glm::vec4(0, 0, 1, 1));
  // The image's bottom edge is at 1000, so 1030 falls within the outline. Black times blue stays
  // black, whereas the fill would be blue.
  EXPECT_EQ(At({300, 1030}), glm::vec4(0, 0, 0, 1));
}

TEST_F(HostUi, TextIsDrawnInsideItsRect) {
  auto* label = engine.scene().CreateObject("Label", canvas);
  auto* rect = label->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({1000, 300});  // centred on the canvas
  auto* text = label->AddComponent<engine::Text>();
  text->SetText("SCORE 123");
  text->SetFontSize(160);
  text->SetColor({1, 1, 1, 1});
  Shoot();

  int inside = 0, outside = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Keeps only nearly white pixels, so the background and the faint edges of letters count on
      // neither side.
      if (image.At(x, y).y < 0.8f) continue;
      // Turns the pixel back into reference units and measures from the canvas centre (624, 1344)
      // against half the rect's size, 500 by 150.
      const bool within = std::abs(x * 4 - 624) < 500 && std::abs((kHeight - y) * 4 - 1344) < 150;
      ++(within ? inside : outside);
    }
  }
  // Some bright pixels are required too, since a blank picture would also have none outside.
  EXPECT_GT(inside, 300);
  EXPECT_EQ(outside, 0);
}

// A sprite of many corners is kept as an image between frames: the image follows a new colour,
// a move and a see-through tint as the sprite drawn afresh would.
TEST_F(HostUi, DetailedSpritesFollowEveryChangeFromFrameToFrame) {
  engine::WindowOptions options;
  options.width = kWidth;
  options.height = kHeight;
  options.visible = false;
  options.offscreen = true;
  engine::Window window(options);
  const glm::ivec2 screen(engine::Screen::width(), engine::Screen::height());
  engine::Screen::SetSize(kWidth, kHeight);
  engine::OffscreenTarget target(kWidth, kHeight);
  engine::Renderer renderer;
  const auto frame = [&] {
    engine.Step(1.0f / 60);
    target.Bind();
    renderer.Render(engine, kWidth, kHeight);
    image = target.Read();
  };
  engine::Image& disc = Place("Disc", {400, 1300}, {400, 400}, {1, 0, 0, 1}, "Disc");
  Place("Over", {400, 1300}, {80, 80}, {0, 0, 1, 1});  // drawn after it, on top
  frame();
  const glm::vec4 background = At({20, 20});
  EXPECT_EQ(At({400, 1420}), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(At({400, 1300}), glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(At({570, 1470}), background);  // outside the disc, inside its box

  disc.SetColor({0, 1, 0, 1});
  frame();
  EXPECT_EQ(At({400, 1420}), glm::vec4(0, 1, 0, 1));

  disc.GetComponent<engine::RectTransform>()->SetAnchoredPosition({800, 1300});
  frame();
  EXPECT_EQ(At({800, 1420}), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(At({400, 1420}), background);

  disc.SetColor({1, 1, 1, 0.5f});
  frame();
  EXPECT_NEAR(At({800, 1420}).x, (1 + background.x) / 2, 0.02f);
  EXPECT_NEAR(At({800, 1420}).z, (1 + background.z) / 2, 0.02f);
  engine::Screen::SetSize(screen.x, screen.y);
}

}  // namespace
