/*
 * Turns the active canvases into one vertex list, a table of polygon corners and an optional clear
 * colour. Build resets these, then Visit walks each tree, placing nodes and handing images and
 * texts to AddImage and AddText. Images become shapes and label glyphs, texts become glyphs, and
 * both end in AddQuad, the one place that appends vertices. Painter's order is simply the order of
 * those appends, so a step moved earlier draws further back. A corner's index in the table is
 * stored in the vertices, so the table may only grow at its end until an opaque cover empties
 * everything together.
 */
#include "engine/ui/UiBatcher.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/frame/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

glm::vec2 Rotate(glm::vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

// The layout keeps a reference to the sheet, so the sheet must outlive the batcher. The reserved
// sizes are the limits that AddQuad and AddShape enforce, so neither list reallocates during a
// build.
UiBatcher::UiBatcher(const GlyphSheet* glyphs)
    : layout_(glyphs ? std::make_unique<TextLayout>(*glyphs) : nullptr) {
  vertices_.reserve(kMaxQuads * 4);
  corners_.reserve(kMaxCorners);
  detailedRuns_.reserve(64);
  glyphs_.reserve(256);
}

// Flips y, so the screen's lower edge (max.y) becomes the smaller value: at height 1000, a screen
// span of 100 to 300 becomes 700 to 900.
Rect UiBatcher::ToPixels(const Rect& reference) const {
  const Rect screen = Canvas::ReferenceToScreen(reference);  // y down
  return {{screen.min.x, screenHeight_ - screen.max.y},
          {screen.max.x, screenHeight_ - screen.min.y}};
}

void UiBatcher::Build(Engine& engine, int height) {
  // Cleared before the service look-up, so an engine without a UI system yields an empty batch,
  // not the previous one. The record of missing and broken sprites is kept across builds.
  vertices_.clear();
  corners_.clear();
  detailedRuns_.clear();
  cover_.reset();
  UiSystem* ui = engine.FindService<UiSystem>();
  if (!ui) return;
  // Must be set before the first Visit, since ToPixels reads it.
  screenHeight_ = static_cast<float>(height);
  for (const Canvas* canvas : ui->canvasesInDrawOrder())
    if (canvas->isActiveAndEnabled())
      Visit(engine, canvas->gameObject(), {Canvas::ReferenceRect()});
  PadCorners();
}

void UiBatcher::PadCorners() {
  // Rounds up to whole rows: 0 corners give 0 rows, 1 to 1024 give one, 1025 give two. The corner
  // limit is itself a whole number of rows, so padding cannot exceed it.
  const std::size_t rows = (corners_.size() + kCornerRowLength - 1) / kCornerRowLength;
  corners_.resize(rows * kCornerRowLength, glm::vec2(0));
}

// Adds a node's own components before its children, so children draw on top. An inactive node
// drops its whole subtree, while a disabled component drops just itself.
void UiBatcher::Visit(Engine& engine, const GameObject& node,
                      const RectTransform::Placement& parent) {
  if (!node.activeInHierarchy()) return;
  const RectTransform::Placement here = RectTransform::PlacementFor(node, parent);
  const Rect pixels = ToPixels(here.ReferenceRect());
  for (const auto& component : node.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (const auto* image = ComponentCast<Image>(component.get()))
      AddImage(engine, *image, pixels);
    else if (const auto* text = ComponentCast<Text>(component.get()))
      AddText(*text, pixels, std::abs(here.scale.y) * Canvas::ScaleFactor());
  }
  for (const auto& child : node.children()) Visit(engine, *child, here);
}

const Sprite* UiBatcher::FindSprite(Engine& engine, const std::string& name) {
  if (name.empty() || spritesBroken_) return nullptr;
  try {
    if (const Sprite* sprite = SpriteLibrary::Of(engine).Find(name)) return sprite;
  } catch (const std::exception& error) {
    // Stays set for the batcher's lifetime: later calls return at the top, so a failing load is
    // neither retried nor logged on every build.
    spritesBroken_ = true;
    Log::Error(std::string("sprites will show as plain rectangles: ") + error.what());
    return nullptr;
  }
  // The insert succeeds just the first time for a name, which limits the warning to one per
  // missing sprite.
  if (missingSprites_.insert(name).second) Log::Warning("no sprite named '" + name + "'");
  return nullptr;
}

// With no sprite, the image is drawn as a default SpriteShape: a white rectangle over the whole
// image, coloured by the tint.
void UiBatcher::AddImage(Engine& engine, const Image& image, const Rect& pixels) {
  Paint paint;
  paint.tint = image.displayColor();
  paint.image = pixels;
  if (paint.tint.w <= 0 || pixels.width() <= 0 || pixels.height() <= 0) return;
  // Without a fill method the cut keeps its default method of 0, which CoversCanvas and AddSprite
  // read as uncut.
  if (image.fillMethod() != Image::FillMethod::None) {
    if (image.fillAmount() <= 0) return;
    paint.cut = {static_cast<float>(image.fillMethod()), static_cast<float>(image.fillOrigin()),
                 image.fillAmount(), image.fillClockwise() ? 1.0f : 0.0f};
  }
  const Sprite* sprite = FindSprite(engine, image.sprite());
  // The cover is drawn by clearing the screen to its colour, the cheapest way to fill it.
  if (CoversCanvas(sprite, paint)) {
    // Everything gathered so far, from earlier canvases too, lies under the cover. All three lists
    // go together because runs hold quad and corner indices, and vertices hold corner indices.
    // Later items restart from index 0.
    vertices_.clear();
    corners_.clear();
    detailedRuns_.clear();
    cover_ = sprite ? sprite->shapes.front().fill * paint.tint : paint.tint;
    return;
  }
  if (sprite) {
    AddSprite(*sprite, paint);
  } else {
    AddShape(SpriteShape{}, paint);
  }
}

// A plain, unrotated, opaque rectangle filling its image (no sprite draws as one) over the
// whole canvas, to within half a pixel.
bool UiBatcher::CoversCanvas(const Sprite* sprite, const Paint& paint) const {
  // A translucent or cut image lets something show through, so what lies under it must be kept.
  if (paint.tint.w < 1 || paint.cut.method != 0) return false;
  if (sprite) {
    if (sprite->shapes.size() != 1 || !sprite->label.text.empty()) return false;
    const SpriteShape& shape = sprite->shapes.front();
    const bool fillsImage = shape.box.min == glm::vec2(0) && shape.box.max == glm::vec2(1);
    if (shape.kind != SpriteShape::Kind::Rect || !fillsImage || shape.rotation != 0 ||
        shape.fill.w < 1)
      return false;
  }
  constexpr float kSlack = 0.5f;
  const Rect canvas = ToPixels(Canvas::ReferenceRect());
  const Rect& box = paint.image;
  return box.min.x <= canvas.min.x + kSlack && box.min.y <= canvas.min.y + kSlack &&
         box.max.x >= canvas.max.x - kSlack && box.max.y >= canvas.max.y - kSlack;
}

void UiBatcher::AddSprite(const Sprite& sprite, const Paint& paint) {
  // Sizes taken before and after the sprite delimit its run, label glyphs included. A five-pointed
  // star adds 10 corners, so four of them (40) reach the threshold of 32 and three (30) do not.
  const std::size_t firstQuad = quadCount();
  const std::size_t firstCorner = corners_.size();
  for (const SpriteShape& shape : sprite.shapes) AddShape(shape, paint);
  const SpriteLabel& label = sprite.label;
  if (!label.text.empty()) {
    TextLayout::Style style;
    // A label of size 0.5 on an image 120 pixels high is laid out at 60 pixels per em.
    style.size = label.size * paint.image.height();
    style.bold = label.bold;
    AddGlyphs(label.text, paint.image, style, label.color * paint.tint, paint);
  }
  // A cut one (a button's cooldown fill) changes every frame: an image of it would be redrawn
  // as often as it is shown.
  if (corners_.size() - firstCorner >= kDetailedCorners && paint.cut.method == 0)
    MarkDetailedRun(firstQuad, firstCorner);
}

// Closes the run at the current ends of both lists, so it must be called before anything else is
// added. The bounds come from the final vertices, and so include rotation and the soft edge.
void UiBatcher::MarkDetailedRun(std::size_t firstQuad, std::size_t firstCorner) {
  DetailedRun run{firstQuad, quadCount(), firstCorner, corners_.size(), {}};
  // Happens when the quad limit dropped the whole sprite; there would be no first vertex to read
  // below.
  if (run.endQuad == run.firstQuad) return;
  run.bounds = {vertices_[firstQuad * 4].position, vertices_[firstQuad * 4].position};
  for (std::size_t i = firstQuad * 4; i < vertices_.size(); ++i) {
    run.bounds.min = glm::min(run.bounds.min, vertices_[i].position);
    run.bounds.max = glm::max(run.bounds.max, vertices_[i].position);
  }
  detailedRuns_.push_back(run);
}

// `scale` converts the font size from reference to screen pixels; its caller takes the absolute
// value, so a node mirrored vertically still gets a positive size.
void UiBatcher::AddText(const Text& text, const Rect& pixels, float scale) {
  const glm::vec4 color = text.displayColor();
  if (color.w <= 0 || text.text().empty()) return;
  TextLayout::Style style;
  style.size = text.fontSize() * scale;
  style.bold = text.bold();
  style.horizontal = text.horizontalAlignment();
  style.vertical = text.verticalAlignment();
  Paint paint;
  paint.image = pixels;
  const glm::vec4 shadow = text.shadowColor() * glm::vec4(1, 1, 1, color.w);
  if (shadow.w > 0) {
    // Down is negative as y points up: at 50 pixels the offset is 3 right and 3 down.
    const glm::vec2 offset = glm::vec2(1, -1) * (style.size * Text::kShadowOffset);
    const Rect below{pixels.min + offset, pixels.max + offset};
    Paint under = paint;
    // The paint's rectangle moves with the glyphs, so their image fractions match those of the
    // text above.
    under.image = below;
    AddGlyphs(text.text(), below, style, shadow, under);
  }
  AddGlyphs(text.text(), pixels, style, color, paint);
}

void UiBatcher::AddGlyphs(std::string_view text, const Rect& box, const TextLayout::Style& style,
                          const glm::vec4& color, const Paint& paint) {
  if (!layout_ || style.size <= 0) return;
  // Layout appends, so the shared scratch list must be emptied first.
  glyphs_.clear();
  layout_->Layout(text, box, style, glyphs_);
  // For glyphs the `local` field carries sheet coordinates. The quad's bottom edge takes uvMax.y,
  // because v grows downwards over a glyph while pixels grow upwards.
  Vertex common{};
  common.shape = {kGlyph, 0, 0, 0};
  common.color = color;
  for (const TextLayout::GlyphQuad& glyph : glyphs_) {
    const Rect& b = glyph.box;
    AddQuad(
        {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}},
        {{glyph.uvMin.x, glyph.uvMax.y}, glyph.uvMax, {glyph.uvMax.x, glyph.uvMin.y}, glyph.uvMin},
        common, paint);
  }
}

// Works in a frame centred on the shape's box. On a 200 by 100 image, a box from 0.25 to 0.75 both
// ways gives a half size of (50, 25) and a side of 50, so an outline width of 0.08 becomes 4
// pixels.
void UiBatcher::AddShape(const SpriteShape& shape, const Paint& paint) {
  const Rect& image = paint.image;
  const glm::vec2 boxMin = image.min + shape.box.min * image.size();
  const glm::vec2 boxMax = image.min + shape.box.max * image.size();
  const glm::vec2 centre = (boxMin + boxMax) * 0.5f;
  const glm::vec2 half = (boxMax - boxMin) * 0.5f;
  const float side = 2 * std::min(half.x, half.y);
  if (side <= 0) return;

  Vertex common{};
  common.half = half;
  common.color = shape.fill * paint.tint;
  common.outline = shape.outline * paint.tint;
  common.shape = {kRect, 0, shape.outlineWidth * side, 0};
  const auto addCorner = [&](glm::vec2 corner) {
    if (corners_.size() < kMaxCorners) corners_.push_back(corner);
  };
  // Index and count travel as floats in the vertex; values up to the corner limit are exact.
  const auto first = static_cast<float>(corners_.size());
  switch (shape.kind) {
    case SpriteShape::Kind::Rect:
      break;
    case SpriteShape::Kind::RoundedRect:
      common.shape.x = kRoundedRect;
      common.shape.y = shape.radius * side;
      break;
    case SpriteShape::Kind::Circle:
      common.shape.x = kEllipse;
      break;
    case SpriteShape::Kind::Ring:
      common.shape.x = kRing;
      // Unlike a corner radius, this stays a fraction and is not multiplied by the side.
      common.shape.y = shape.thickness;
      break;
    case SpriteShape::Kind::Triangle:
      for (glm::vec2 corner : {glm::vec2(0, 1), glm::vec2(-1, -1), glm::vec2(1, -1)})
        addCorner(corner * half);
      break;
    case SpriteShape::Kind::Star:
      // Corners alternate between outer and inner, starting at the top: 5 points give 10 corners,
      // 36 degrees apart. With no points the loop adds nothing, and the count test below drops the
      // shape.
      for (int i = 0; i < shape.points * 2; ++i) {
        const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) /
                                                        static_cast<float>(shape.points);
        const float reach = i % 2 == 0 ? 1.0f : shape.innerRatio;
        addCorner(glm::vec2(std::cos(angle), std::sin(angle)) * half * reach);
      }
      break;
    case SpriteShape::Kind::Polygon:
      // Maps box fractions to the centred frame: 0 becomes -half, 0.5 the centre and 1 +half.
      for (glm::vec2 corner : shape.vertices) addCorner((corner - 0.5f) * 2.0f * half);
      break;
  }
  const auto count = static_cast<float>(corners_.size()) - first;
  // The shape's extent in its own frame: its box, or a polygon's corners.
  glm::vec2 low = -half, high = half;
  if (shape.kind == SpriteShape::Kind::Triangle || shape.kind == SpriteShape::Kind::Star ||
      shape.kind == SpriteShape::Kind::Polygon) {
    if (count < 3) return;
    // Replaces the earlier value: the second slot now holds the first corner's index and the last
    // the corner count.
    common.shape = {kPolygon, first, shape.outlineWidth * side, count};
    low = high = corners_[static_cast<std::size_t>(first)];
    for (std::size_t i = static_cast<std::size_t>(first); i < corners_.size(); ++i) {
      low = glm::min(low, corners_[i]);
      high = glm::max(high, corners_[i]);
    }
  }
  const float turn = glm::radians(shape.rotation);
  // Widened before turning, so the margin for the soft edge follows the shape's sides. `local`
  // stays unturned, which lets the shape be evaluated in its own frame.
  low -= kEdge;
  high += kEdge;
  const glm::vec2 local[4] = {low, {high.x, low.y}, high, {low.x, high.y}};
  glm::vec2 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = centre + Rotate(local[i], turn);
  AddQuad(corners, local, common, paint);
}

void UiBatcher::AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&local)[4],
                        const Vertex& common, const Paint& paint) {
  // Quads are dropped whole, which keeps the vertex count a multiple of four, as quadCount
  // requires.
  if (vertices_.size() + 4 > kMaxQuads * 4) return;
  // AddText does not reject an empty rectangle, so the floor prevents a division by zero.
  const glm::vec2 imageSize = glm::max(paint.image.size(), glm::vec2(1e-6f));
  for (int i = 0; i < 4; ++i) {
    Vertex vertex = common;
    vertex.position = corners[i];
    vertex.local = local[i];
    // Taken from the turned position, so a cut follows the image's rectangle, not the shape's
    // rotation. Values may fall outside 0 to 1 where a shape or its edge reaches beyond the image.
    vertex.image = (corners[i] - paint.image.min) / imageSize;
    vertex.fill = {paint.cut.method, paint.cut.origin, paint.cut.amount, paint.cut.clockwise};
    vertices_.push_back(vertex);
  }
}

}  // namespace engine
