#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

// DejaVu Sans, regular and bold, rasterised once per process into one greyscale sheet:
// ASCII, Latin-1 and a few symbols. Sizes are at kBakeSize pixels per em; scale them for
// others. The window host uploads the sheet as a texture; laying text out needs no window.
class GlyphSheet {
 public:
  static constexpr float kBakeSize = 64;
  static constexpr int kWidth = 2048;
  static constexpr int kHeight = 1024;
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

  // The sheet, baked at the first call; a std::runtime_error when a font file is missing or
  // does not fit (and again at every later call).
  static const GlyphSheet& Shared();

  // The glyph of a character, '?' for one the sheet lacks.
  const Glyph& Find(std::uint32_t codepoint, bool bold) const;
  const Metrics& metrics(bool bold) const;
  // kWidth x kHeight coverage bytes, rows from the top.
  const std::vector<unsigned char>& pixels() const { return pixels_; }

 private:
  struct Face {
    std::vector<Glyph> glyphs;  // by codepoint
    Metrics metrics;
    std::size_t fallback = 0;
  };
  GlyphSheet();
  static Face Bake(const std::vector<unsigned char>& font, void* packContext);

  std::vector<unsigned char> pixels_;
  Face faces_[2];
};

}  // namespace engine
