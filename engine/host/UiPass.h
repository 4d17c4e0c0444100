#pragma once

#include <array>
#include <memory>

#include "engine/host/Gl.h"

#include "engine/host/GlObject.h"
#include "engine/host/GlProgram.h"
#include "engine/host/GlyphAtlas.h"
#include "engine/host/SpriteCache.h"
#include "engine/ui/UiBatcher.h"

namespace engine {

class Engine;
class GlyphSheet;

// Draws the UI canvases over the scene: uploads the batcher's quads and polygon corners and
// draws them in order, each run of quads of one shape with that shape's shader, and each
// detailed sprite through the sprite cache.
class UiPass {
 public:
  UiPass();

  // Gathers the canvases' quads; before the scene is drawn, so it can be left out when the UI
  // covers it.
  void Build(Engine& engine, int height) { batcher_.Build(engine, height); }
  const std::optional<glm::vec4>& cover() const { return batcher_.cover(); }
  void Draw(int width, int height);
  std::size_t quadCount() const { return batcher_.quadCount(); }

 private:
  // Six shape kinds, each with and without a fill that cuts part away.
  static constexpr std::size_t kVariants = 12;
  struct Shader {
    explicit Shader(std::size_t variant);
    GlProgram program;
    GLint screen, origin, atlas, polygons;
  };

  void DrawDetailed(const UiBatcher::DetailedRun& run, glm::vec2 screen);
  // Quads [first, quads) onto a target of `size` pixels whose corner is at `origin`.
  void DrawRuns(std::size_t first, std::size_t quads, glm::vec2 origin, glm::vec2 size) const;

  std::array<std::unique_ptr<Shader>, kVariants> shaders_;
  const GlyphSheet* glyphs_;
  UiBatcher batcher_;
  std::unique_ptr<GlyphAtlas> atlas_;
  GlVertexArray vertexArray_;
  GlBuffer vertexBuffer_, indexBuffer_;
  GlTexture cornerTexture_;
  SpriteCache sprites_;
};

}  // namespace engine
