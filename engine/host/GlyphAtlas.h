#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "engine/host/GlObject.h"

namespace engine {

// DejaVu Sans, regular and bold, rasterised once into one mipmapped texture: ASCII,
// Latin-1 and a few symbols. Sizes are at kBakeSize pixels per em; scale them for others.
class GlyphAtlas {
 public:
  static constexpr float kBakeSize = 64;
  static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  struct Glyph {
    std::uint32_t codepoint = 0;
    glm::vec2 min{0};  // from the pen on the baseline, y down
    glm::vec2 max{0};
    glm::vec2 uvMin{0};
    glm::vec2 uvMax{0};
    float advance = 0;
  };
  struct Metrics {
    float ascent = 0;   // above the baseline, positive
    float descent = 0;  // below the baseline, positive
    float lineGap = 0;
  };

  // A HostError when a font file is missing or does not fit the atlas.
  GlyphAtlas();

  // The glyph of a character, '?' for one the atlas lacks.
  const Glyph& Find(std::uint32_t codepoint, bool bold) const;
  const Metrics& metrics(bool bold) const;
  GLuint texture() const { return texture_.name(); }

 private:
  struct Face {
    std::vector<Glyph> glyphs;  // by codepoint
    Metrics metrics;
    std::size_t fallback = 0;
  };
  struct Baked;
  // Rasterised once per process; each GL context gets its own texture of it.
  static const Baked& BakeOnce();
  static Face Bake(const std::vector<unsigned char>& font, void* packContext);

  const Baked& baked_;
  GlTexture texture_;
};

}  // namespace engine
