#pragma once

#include <memory>

#include <epoxy/gl.h>

#include "engine/host/GlObject.h"
#include "engine/host/GlProgram.h"
#include "engine/host/GlyphAtlas.h"
#include "engine/ui/UiBatcher.h"

namespace engine {

class Engine;
class GlyphSheet;

// Draws the UI canvases over the scene: uploads the batcher's quads and polygon corners and
// draws them in one call with the shape shader.
class UiPass {
 public:
  UiPass();

  void Draw(Engine& engine, int width, int height);
  std::size_t quadCount() const { return batcher_.quadCount(); }

 private:
  GlProgram program_;
  GLint screen_, atlasSampler_, polygonSampler_;
  const GlyphSheet* glyphs_;
  UiBatcher batcher_;
  std::unique_ptr<GlyphAtlas> atlas_;
  GlVertexArray vertexArray_;
  GlBuffer vertexBuffer_, indexBuffer_;
  GlTexture cornerTexture_;
};

}  // namespace engine
