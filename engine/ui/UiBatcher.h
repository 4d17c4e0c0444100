#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Engine;
class GameObject;
class GlyphSheet;
class Image;
class Text;
struct Sprite;
struct SpriteShape;

// The UI canvases as one batch of quads for a signed-distance shader, without a window: each
// image's sprite shapes (polygons and stars through a table of corners), its fill amount as
// a cut, sprite labels and texts as glyph quads, all in painter's order: canvases by sorting
// order, then each tree depth first, components in order. What passes kMaxQuads or
// kMaxCorners is left out. A polygon's quad is fitted to its corners, so pixels far outside
// it cost nothing; a sprite of many corners, uncut, is marked as a detailed run, which a
// renderer may draw once into an image and reuse while its quads stay the same.
class UiBatcher {
 public:
  static constexpr std::size_t kMaxQuads = 8192;
  static constexpr std::size_t kCornerRowLength = 1024;
  static constexpr std::size_t kCornerRows = 8;
  static constexpr std::size_t kMaxCorners = kCornerRowLength * kCornerRows;

  // Shape kinds the shader knows, in Vertex::shape.x.
  static constexpr float kRect = 0, kRoundedRect = 1, kEllipse = 2, kRing = 3, kPolygon = 4,
                         kGlyph = 5;
  static constexpr float kEdge = 1;  // pixels of soft edge around every shape
  // A sprite with at least this many corners in all is a detailed run.
  static constexpr std::size_t kDetailedCorners = 32;

  // Four per quad, counter-clockwise from the bottom left.
  struct Vertex {
    glm::vec2 position;  // pixels, y up
    glm::vec2 local;     // in the shape's own frame (pixels), or glyph sheet coordinates
    glm::vec2 image;     // fraction of the image rectangle, for its fill
    glm::vec2 half;      // half the shape's box
    glm::vec4 shape;     // kind, radius | thickness | first corner, outline width, corners
    glm::vec4 fill;      // method, origin, amount, clockwise
    glm::vec4 color;
    glm::vec4 outline;
  };

  // The quads [firstQuad, endQuad) of one detailed sprite, using the corners
  // [firstCorner, endCorner), within `bounds` (pixels, y up).
  struct DetailedRun {
    std::size_t firstQuad = 0, endQuad = 0;
    std::size_t firstCorner = 0, endCorner = 0;
    Rect bounds;
  };

  // Without glyphs texts and labels are left out.
  explicit UiBatcher(const GlyphSheet* glyphs);

  // The batch of every active canvas for a screen of `height` pixels.
  void Build(Engine& engine, int height);
  // The colour of an opaque plain rectangle that covers the whole canvas, if one is drawn:
  // nothing before it (the scene, the UI under it) could show, so the batch starts after it,
  // the scene need not be drawn at all, and the screen is cleared to that colour instead
  // (the letterbox beside the canvas too).
  const std::optional<glm::vec4>& cover() const { return cover_; }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  std::size_t quadCount() const { return vertices_.size() / 4; }
  // Polygon corners in the shapes' frames, padded with zeros to whole rows of
  // kCornerRowLength.
  const std::vector<glm::vec2>& corners() const { return corners_; }
  std::size_t cornerRows() const { return corners_.size() / kCornerRowLength; }
  // In painter's order; they never overlap.
  const std::vector<DetailedRun>& detailedRuns() const { return detailedRuns_; }

 private:
  struct Cut {
    float method = 0, origin = 0, amount = 1, clockwise = 1;
  };
  struct Paint {
    glm::vec4 tint{1};
    Cut cut;
    Rect image;  // pixels, y up
  };

  void Visit(Engine& engine, const GameObject& node, const RectTransform::Placement& parent);
  void AddImage(Engine& engine, const Image& image, const Rect& pixels);
  bool CoversCanvas(const Sprite* sprite, const Paint& paint) const;
  void AddText(const Text& text, const Rect& pixels, float scale);
  void AddSprite(const Sprite& sprite, const Paint& paint);
  void AddShape(const SpriteShape& shape, const Paint& paint);
  void AddGlyphs(std::string_view text, const Rect& box, const TextLayout::Style& style,
                 const glm::vec4& color, const Paint& paint);
  void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&local)[4], const Vertex& common,
               const Paint& paint);
  void PadCorners();
  void MarkDetailedRun(std::size_t firstQuad, std::size_t firstCorner);
  const Sprite* FindSprite(Engine& engine, const std::string& name);
  Rect ToPixels(const Rect& reference) const;

  std::unique_ptr<TextLayout> layout_;
  std::vector<Vertex> vertices_;
  std::vector<glm::vec2> corners_;
  std::vector<DetailedRun> detailedRuns_;
  std::vector<TextLayout::GlyphQuad> glyphs_;
  std::set<std::string, std::less<>> missingSprites_;
  bool spritesBroken_ = false;
  std::optional<glm::vec4> cover_;
  float screenHeight_ = 0;
};

}  // namespace engine
