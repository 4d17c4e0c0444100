#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/host/GlObject.h"
#include "engine/host/GlProgram.h"
#include "engine/host/TextLayout.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Engine;
class GameObject;
class Image;
class Text;
struct Sprite;
struct SpriteShape;

// Draws the UI canvases over the scene in one batch: each image's sprite shapes as smooth
// signed-distance shapes (polygons and stars through a table of vertices), its fill amount
// as a cut, sprite labels and texts from the glyph atlas, all in painter's order.
class UiPass {
 public:
  static constexpr std::size_t kMaxQuads = 8192;
  static constexpr int kPolygonRowLength = 1024;
  static constexpr int kPolygonRows = 8;
  static constexpr std::size_t kMaxCorners = kPolygonRowLength * kPolygonRows;

  UiPass();

  void Draw(Engine& engine, int width, int height);
  std::size_t quadCount() const { return vertices_.size() / 4; }

 private:
  struct Vertex {
    glm::vec2 position;  // pixels, y up
    glm::vec2 local;     // in the shape's own frame (pixels), or atlas coordinates
    glm::vec2 image;     // fraction of the image rectangle, for its fill
    glm::vec2 half;      // half the shape's box
    glm::vec4 shape;     // kind, radius | thickness | first vertex, outline width, vertices
    glm::vec4 fill;      // method, origin, amount, clockwise
    glm::vec4 color;
    glm::vec4 outline;
  };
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
  void AddText(const Text& text, const Rect& pixels, float scale);
  void AddSprite(const Sprite& sprite, const Paint& paint);
  void AddShape(const SpriteShape& shape, const Paint& paint);
  void AddGlyphs(std::string_view text, const Rect& box, const TextLayout::Style& style,
                 const glm::vec4& color, const Paint& paint);
  // Four corners, counter-clockwise from the bottom left.
  void AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&local)[4], const Vertex& common,
               const Paint& paint);
  const Sprite* FindSprite(Engine& engine, const std::string& name);
  Rect ToPixels(const Rect& reference) const;

  GlProgram program_;
  GLint screen_, atlasSampler_, polygonSampler_;
  GlVertexArray vertexArray_;
  GlBuffer vertexBuffer_, indexBuffer_;
  GlTexture polygonTexture_;
  std::unique_ptr<GlyphAtlas> atlas_;
  std::unique_ptr<TextLayout> layout_;
  std::vector<Vertex> vertices_;
  std::vector<glm::vec2> polygon_;
  std::vector<TextLayout::GlyphQuad> glyphs_;
  std::set<std::string, std::less<>> missingSprites_;
  bool spritesBroken_ = false;
  float screenHeight_ = 0;
};

}  // namespace engine
