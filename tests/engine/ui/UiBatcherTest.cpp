/*
 * Checks the vertices, corner table, cover colour and detailed runs that UiBatcher makes from a
 * small scene of canvases, images and texts. A test adds objects through AddImage or by hand, then
 * Build runs the batcher over the engine's scene and hands back its vertex list. The expectations
 * read that list four vertices to a quad, with vertex 0 at the quad's low corner and vertex 2 at
 * its high one. Tests that loop over cases share one scene and one batcher, so they switch off a
 * case's canvas before the next case builds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/assets/Assets.h"
#include "engine/core/Screen.h"
#include "engine/ui/GlyphSheet.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBatcher.h"

namespace {

using engine::UiBatcher;

// The pixel box a run of quads covers.
struct Bounds {
  // Starts inside out, so the first vertex folded in sets both ends. A run of no quads stays
  // inside out.
  glm::vec2 min{1e9f};
  glm::vec2 max{-1e9f};
};

// Takes quad indices and turns them into vertex indices: quad 1 alone reads vertices 4 to 7. There
// is no range check, so the run must lie within the list.
Bounds BoundsOf(const std::vector<UiBatcher::Vertex>& vertices, std::size_t firstQuad,
                std::size_t quads) {
  Bounds bounds;
  for (std::size_t i = firstQuad * 4; i < (firstQuad + quads) * 4; ++i) {
    bounds.min = glm::min(bounds.min, vertices[i].position);
    bounds.max = glm::max(bounds.max, vertices[i].position);
  }
  return bounds;
}

// A canvas on the 1248 x 2688 reference screen (one reference pixel a pixel, both y up)
// with the shipped sprites, batched as the window host would batch it.
class UiBatcherTest : public testing::Test, public uitest::UiTestScene {
 protected:
  // The scene base has already built the engine and its canvas when this body runs. The asset root
  // is set here so that it is in place before a test names a sprite.
  UiBatcherTest() { engine::Assets::Of(engine).SetRoot(HOOPS_ASSET_DIR); }

  // Place anchors the object to its parent's bottom-left corner, so the centre is measured from
  // there. Under the full-screen canvas that is a screen position; under another image it is an
  // offset from that image's corner. A null parent means the fixture's canvas.
  engine::Image& AddImage(const std::string& name, glm::vec2 center, glm::vec2 size,
                          glm::vec4 color, engine::GameObject* parent = nullptr) {
    auto* object = engine.scene().CreateObject(name, parent ? parent : canvas);
    Place(object, center, size);
    auto* image = object->AddComponent<engine::Image>();
    image->SetColor(color);
    return *image;
  }

  // The reference is to the batcher's own list, so it shows the latest build only; read it before
  // building again.
  const std::vector<UiBatcher::Vertex>& Build() {
    batcher.Build(engine, engine::Screen::height());
    return batcher.vertices();
  }

  UiBatcher batcher{&engine::GlyphSheet::Shared()};
};

TEST_F(UiBatcherTest, PlainImageIsOneRectQuadOverItsPixelsWithASoftEdge) {
  AddImage("Box", {300, 2300}, {400, 200}, {1, 0, 0, 1});
  const auto& vertices = Build();
  ASSERT_EQ(batcher.quadCount(), 1u);
  const Bounds bounds = BoundsOf(vertices, 0, 1);
  const float edge = UiBatcher::kEdge;
  // A 400 x 200 box centred on (300, 2300) spans 100 to 500 and 2200 to 2400. The quad is one soft
  // edge larger on each side.
  EXPECT_EQ(bounds.min, glm::vec2(100 - edge, 2200 - edge));
  EXPECT_EQ(bounds.max, glm::vec2(500 + edge, 2400 + edge));
  EXPECT_EQ(vertices[0].shape.x, UiBatcher::kRect);
  // The shape keeps the true half size, without the soft edge, although the quad itself is larger.
  EXPECT_EQ(vertices[0].half, glm::vec2(200, 100));
  EXPECT_EQ(vertices[0].color, glm::vec4(1, 0, 0, 1));
  // A rectangle is described by its half size alone, so it takes no room in the corner table.
  EXPECT_TRUE(batcher.corners().empty());
}

TEST_F(UiBatcherTest, QuadsComeInPaintersOrder) {
  // Canvases by sorting order, whatever their creation order; inside one, parents before
  // children before later siblings.
  engine::GameObject* front = MakeCanvas("Front", 5);
  // Alpha serves as a label here: each image gets its own value, and the order is read back from
  // it. This canvas is made before the other images but has sorting order 5 against 0, so its
  // image must come last.
  AddImage("OnFront", {600, 600}, {100, 100}, {0, 0, 0, 5}, front);
  auto& parent = AddImage("Parent", {600, 600}, {300, 300}, {0, 0, 0, 1});
  AddImage("Child", {600, 600}, {100, 100}, {0, 0, 0, 2}, &parent.gameObject());
  AddImage("Sibling", {600, 600}, {100, 100}, {0, 0, 0, 3});
  const auto& vertices = Build();
  ASSERT_EQ(batcher.quadCount(), 4u);
  std::vector<float> order;
  // The first of a quad's four vertices is enough to identify the image it came from.
  for (std::size_t quad = 0; quad < 4; ++quad) order.push_back(vertices[quad * 4].color.w);
  EXPECT_EQ(order, (std::vector<float>{1, 2, 3, 5}));
}

TEST_F(UiBatcherTest, WhatCannotBeSeenMakesNoQuad) {
  struct Case {
    const char* name;
    std::function<void(engine::Image&)> hide;
  };
  const Case cases[] = {
      {"InactiveObject", [](engine::Image& i) { i.gameObject().SetActive(false); }},
      {"DisabledImage", [](engine::Image& i) { i.SetEnabled(false); }},
      {"SeeThrough", [](engine::Image& i) { i.SetAlpha(0); }},
      {"NoWidth",
       [](engine::Image& i) {
         // The height stays 50, so a single zero side must be enough to drop the image.
         i.GetComponent<engine::RectTransform>()->SetSizeDelta({0, 50});
       }},
      {"EmptyFill",
       [](engine::Image& i) {
         // The image keeps its size and colour here; only the fill amount of zero leaves nothing
         // to draw.
         i.SetFillMethod(engine::Image::FillMethod::Radial360);
         i.SetFillAmount(0);
       }},
      {"DisabledCanvas",
       [](engine::Image& i) { i.GetComponentInParent<engine::Canvas>()->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One case disables the canvas component itself, so sharing a canvas would make the cases
    // after it pass for the wrong reason.
    engine::GameObject* own = MakeCanvas(c.name);
    c.hide(AddImage("Hidden", {600, 600}, {100, 100}, {1, 1, 1, 1}, own));
    Build();
    EXPECT_EQ(batcher.quadCount(), 0u);
    own->SetActive(false);
  }
}

// The quad is not shrunk to the filled quarter. It still spans the whole image and carries the
// fill's settings, together with each vertex's position as a fraction of the image, so the cut can
// be made per pixel.
TEST_F(UiBatcherTest, FillIsACutOverTheImageFractions) {
  auto& image = AddImage("Bar", {600, 600}, {400, 100}, {1, 1, 1, 1});
  image.SetFillMethod(engine::Image::FillMethod::Horizontal);
  image.SetFillOrigin(1);
  image.SetFillAmount(0.25f);
  const auto& vertices = Build();
  ASSERT_EQ(batcher.quadCount(), 1u);
  EXPECT_EQ(vertices[0].fill,
            glm::vec4(static_cast<float>(engine::Image::FillMethod::Horizontal), 1, 0.25f, 1));
  // The soft edge reaches a pixel past the image on each side.
  EXPECT_FLOAT_EQ(vertices[0].image.x, -1.0f / 400);
  // Vertex 2 is the high corner: one pixel past a 400-pixel width is the fraction 1.0025, as
  // -0.0025 is at the low side.
  EXPECT_FLOAT_EQ(vertices[2].image.x, 1 + 1.0f / 400);
}

// Both images use the same sprite, yet each gets its own ten corners: the first star's start at 0
// and the second's at 10.
TEST_F(UiBatcherTest, StarSpriteSendsItsCornersThroughTheTable) {
  AddImage("Star", {600, 600}, {200, 200}, {1, 1, 1, 1}).SetSprite("Star");
  AddImage("Star2", {900, 600}, {200, 200}, {1, 1, 1, 1}).SetSprite("Star");
  const auto& vertices = Build();
  ASSERT_EQ(batcher.quadCount(), 2u);
  for (std::size_t quad = 0; quad < 2; ++quad) {
    const glm::vec4 shape = vertices[quad * 4].shape;
    EXPECT_EQ(shape.x, UiBatcher::kPolygon);
    EXPECT_EQ(shape.y, static_cast<float>(quad * 10));  // first corner
    EXPECT_EQ(shape.w, 10.0f);                          // five points, five dents
  }
  EXPECT_EQ(batcher.cornerRows(), 1u);
  // The table is filled up to whole rows, so 20 corners still give a full row's length.
  ASSERT_EQ(batcher.corners().size(), UiBatcher::kCornerRowLength);
  // The top point, from the box centre.
  EXPECT_NEAR(batcher.corners()[0].x, 0, 1e-4f);
  // Corners are in pixels from the box centre, so a star 200 high has its top point at 100.
  EXPECT_FLOAT_EQ(batcher.corners()[0].y, 100);
  // Index 20 is the first entry after the two stars' ten corners each.
  EXPECT_EQ(batcher.corners()[20], glm::vec2(0));  // padding
}

// A pixel costs the shader only inside its quad: a polygon's quad hugs its corners, so a slice
// of the gauge's dial does not cover the whole dial.
TEST_F(UiBatcherTest, PolygonQuadsHugTheirCorners) {
  AddImage("Dial", {600, 600}, {400, 400}, {1, 1, 1, 1}).SetSprite("GaugeDial");
  const auto& vertices = Build();
  ASSERT_GT(batcher.quadCount(), 2u);
  for (std::size_t quad = 0; quad < batcher.quadCount(); ++quad) {
    SCOPED_TRACE(quad);
    const glm::vec4 shape = vertices[quad * 4].shape;
    ASSERT_EQ(shape.x, UiBatcher::kPolygon);
    glm::vec2 low(1e9f), high(-1e9f);
    // The shape's y is the polygon's first corner in the table and its w the number of corners,
    // both stored as floats.
    for (auto c = static_cast<std::size_t>(shape.y);
         c < static_cast<std::size_t>(shape.y + shape.w); ++c) {
      low = glm::min(low, batcher.corners()[c]);
      high = glm::max(high, batcher.corners()[c]);
    }
    // Local positions share the corners' origin, the box centre, so the quad must be exactly the
    // corners' box grown by the soft edge.
    EXPECT_EQ(vertices[quad * 4].local, low - UiBatcher::kEdge);
    EXPECT_EQ(vertices[quad * 4 + 2].local, high + UiBatcher::kEdge);
    // Unrotated: the quad sits at the box centre plus its local corners.
    EXPECT_EQ(vertices[quad * 4].position, glm::vec2(600) + low - UiBatcher::kEdge);
  }
  // The gold window is a narrow slice of the dial.
  const Bounds slice = BoundsOf(vertices, 1, 1);
  EXPECT_LT(slice.max.x - slice.min.x, 100);
}

// Sprites of many corners come out as runs a renderer can keep as images; a star does not, nor
// one being cut by a fill, which changes as it fills.
TEST_F(UiBatcherTest, DetailedSpritesAreMarkedAsRunsOfTheirQuads) {
  AddImage("Star", {300, 600}, {200, 200}, {1, 1, 1, 1}).SetSprite("Star");
  AddImage("Dial", {600, 600}, {400, 400}, {1, 1, 1, 1}).SetSprite("GaugeDial");
  AddImage("Box", {900, 600}, {100, 100}, {1, 1, 1, 1});
  engine::Image& filling = AddImage("Filling", {600, 1200}, {400, 400}, {1, 1, 1, 1});
  filling.SetSprite("GaugeDial");
  filling.SetFillMethod(engine::Image::FillMethod::Radial360);
  filling.SetFillAmount(0.5f);
  const auto& vertices = Build();
  // Four images are drawn but one run is expected: the star and the box have too few corners, and
  // the second dial is being filled.
  ASSERT_EQ(batcher.detailedRuns().size(), 1u);
  const UiBatcher::DetailedRun& run = batcher.detailedRuns().front();
  // The star takes quad 0, so the dial's run begins at quad 1.
  EXPECT_EQ(run.firstQuad, 1u);
  // The end is one past the last quad, so it indexes the first quad of the next image.
  EXPECT_EQ(vertices[run.endQuad * 4].shape.x, UiBatcher::kRect);         // the box after the dial
  // The star and the box make one quad each, and the two dials make as many as each other. If a
  // dial took 5 quads, the total would be 2 + 2 * 5 = 12.
  EXPECT_EQ(batcher.quadCount(), 2 + 2 * (run.endQuad - run.firstQuad));  // and the cut dial
  EXPECT_EQ(run.firstCorner, 10u);                                        // after the star's
  EXPECT_GE(run.endCorner - run.firstCorner, UiBatcher::kDetailedCorners);
  const Bounds bounds = BoundsOf(vertices, run.firstQuad, run.endQuad - run.firstQuad);
  EXPECT_EQ(run.bounds.min, bounds.min);
  EXPECT_EQ(run.bounds.max, bounds.max);
}

TEST_F(UiBatcherTest, TextIsOneGlyphQuadPerVisibleCharacterInsideItsRect) {
  auto* label = engine.scene().CreateObject("Label", canvas);
  // The rectangle spans 124 to 1124 across and 1194 to 1494 up, which are the limits checked
  // below.
  Place(label, {624, 1344}, {1000, 300});
  auto* text = label->AddComponent<engine::Text>();
  text->SetText("AB C");
  text->SetFontSize(160);
  text->SetColor({1, 1, 0, 1});
  const auto& vertices = Build();
  ASSERT_EQ(batcher.quadCount(), 3u);  // the space has no quad
  const Bounds bounds = BoundsOf(vertices, 0, 3);
  EXPECT_GT(bounds.min.x, 124.0f);
  EXPECT_LT(bounds.max.x, 1124.0f);
  EXPECT_GT(bounds.min.y, 1194.0f);
  EXPECT_LT(bounds.max.y, 1494.0f);
  for (const UiBatcher::Vertex& vertex : vertices) {
    EXPECT_EQ(vertex.shape.x, UiBatcher::kGlyph);
    EXPECT_EQ(vertex.color, glm::vec4(1, 1, 0, 1));
  }
  // Left to right in reading order.
  EXPECT_LT(BoundsOf(vertices, 0, 1).max.x, BoundsOf(vertices, 2, 1).min.x);
}

TEST_F(UiBatcherTest, AShadowedTextDrawsItsShadowFirstBelowRightAndFadingWithIt) {
  auto* label = engine.scene().CreateObject("Label", canvas);
  Place(label, {624, 1344}, {1000, 300});
  auto* text = label->AddComponent<engine::Text>();
  text->SetText("AB");
  text->SetFontSize(100);
  text->SetColor({1, 1, 0, 0.5f});
  text->SetShadowColor({0, 0, 0, 0.8f});
  const auto& vertices = Build();
  ASSERT_EQ(batcher.quadCount(), 4u);
  // The offset grows with the font size, which is 100 here.
  const float offset = 100 * engine::Text::kShadowOffset;
  for (std::size_t glyph = 0; glyph < 2; ++glyph) {
    const Bounds shadow = BoundsOf(vertices, glyph, 1);
    // All the shadows come before the faces, so with two letters a glyph's face is two quads after
    // its shadow.
    const Bounds face = BoundsOf(vertices, glyph + 2, 1);
    EXPECT_NEAR(shadow.min.x - face.min.x, offset, 1e-3f);
    // The y axis points up, so a shadow below its letter has the negative offset.
    EXPECT_NEAR(shadow.min.y - face.min.y, -offset, 1e-3f);
    // The text's alpha multiplies the shadow's: 0.8 * 0.5 = 0.4.
    EXPECT_EQ(vertices[glyph * 4].color, glm::vec4(0, 0, 0, 0.4f));
    EXPECT_EQ(vertices[(glyph + 2) * 4].color, glm::vec4(1, 1, 0, 0.5f));
  }
}

TEST_F(UiBatcherTest, WithoutGlyphsTextIsLeftOutAndImagesStay) {
  // A batcher of its own, because the fixture's has a glyph sheet. The one quad expected below is
  // the box's.
  UiBatcher plain(nullptr);
  auto* label = engine.scene().CreateObject("Label", canvas);
  Place(label, {624, 1344}, {1000, 300});
  label->AddComponent<engine::Text>()->SetText("HI");
  AddImage("Box", {300, 300}, {100, 100}, {1, 1, 1, 1});
  plain.Build(engine, engine::Screen::height());
  EXPECT_EQ(plain.quadCount(), 1u);
}

TEST_F(UiBatcherTest, QuadsPastTheCapacityAreLeftOut) {
  // The bound is inclusive, so this adds one image more than fits. The boxes are small, so none
  // can drop the others by covering the screen.
  for (std::size_t i = 0; i <= UiBatcher::kMaxQuads; ++i)
    AddImage("Box", {600, 600}, {10, 10}, {1, 1, 1, 1});
  Build();
  EXPECT_EQ(batcher.quadCount(), UiBatcher::kMaxQuads);
}

// Only an opaque plain rectangle over the whole canvas hides what is under it; the batch
// then starts after it (the renderer clears to its colour), and what comes after it draws.
TEST_F(UiBatcherTest, AnOpaqueFullScreenRectangleDropsWhatItCovers) {
  struct Case {
    const char* name;
    std::function<void(engine::Image&)> change;
    bool covers;
  };
  const Case cases[] = {
      {"PlainOpaque", [](engine::Image&) {}, true},
      {"SquareSprite", [](engine::Image& i) { i.SetSprite("Square"); }, true},
      {"SeeThrough", [](engine::Image& i) { i.SetAlpha(0.8f); }, false},
      {"RoundedSprite", [](engine::Image& i) { i.SetSprite("Card"); }, false},
      {"NarrowerThanTheScreen",
       [](engine::Image& i) {
         // Centred, a width of 1200 leaves 24 pixels uncovered at each side.
         i.GetComponent<engine::RectTransform>()->SetSizeDelta({1200, 2688});
       },
       false},
      {"Filling",
       [](engine::Image& i) {
         i.SetFillMethod(engine::Image::FillMethod::Horizontal);
         // Even a fill that is nearly complete leaves part of the canvas showing.
         i.SetFillAmount(0.99f);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* own = MakeCanvas(c.name);
    AddImage("Under", {600, 600}, {100, 100}, {1, 0, 0, 1}, own);
    // Centred at (624, 1344), the cover meets all four edges of the 1248 x 2688 canvas before a
    // case changes it.
    c.change(AddImage("Cover", {624, 1344}, {1248, 2688}, {0, 0, 0, 1}, own));
    AddImage("Over", {600, 600}, {100, 100}, {0, 0, 1, 1}, own);
    const auto& vertices = Build();
    EXPECT_EQ(batcher.cover().has_value(), c.covers);
    if (c.covers) {
      EXPECT_EQ(*batcher.cover(), glm::vec4(0, 0, 0, 1));
    }
    // When the cover hides what is under it, its own quad goes too and only the image over it
    // remains. Otherwise all three are drawn.
    ASSERT_EQ(batcher.quadCount(), c.covers ? 1u : 3u);
    EXPECT_EQ(vertices.back().color, glm::vec4(0, 0, 1, 1));
    own->SetActive(false);
  }
  // Each case's canvas is inactive by now, so nothing is left to draw, and an empty batch must
  // report no cover.
  Build();
  EXPECT_FALSE(batcher.cover());
}

}  // namespace
