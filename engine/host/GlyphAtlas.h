#pragma once

#include "engine/host/Gl.h"

#include "engine/host/GlObject.h"

namespace engine {

class GlyphSheet;

// The glyph sheet as a mipmapped texture of the current GL context.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(const GlyphSheet& sheet);

  GLuint texture() const { return texture_.name(); }

 private:
  GlTexture texture_;
};

}  // namespace engine
