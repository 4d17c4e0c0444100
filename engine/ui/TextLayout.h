#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/GlyphSheet.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine {

// Lines of text in a rectangle (pixels, y up): broken at newlines and, where a line would
// run past the right edge, at the last space; aligned as asked. Lines that do not fit the
// height overflow it, as a label's text should stay readable.
class TextLayout {
 public:
  struct GlyphQuad {
    Rect box;  // pixels, y up
    glm::vec2 uvMin;
    glm::vec2 uvMax;
  };
  struct Style {
    float size = 48;  // pixels per em
    bool bold = false;
    Text::HorizontalAlignment horizontal = Text::HorizontalAlignment::Center;
    Text::VerticalAlignment vertical = Text::VerticalAlignment::Middle;
  };

  explicit TextLayout(const GlyphSheet& glyphs) : glyphs_(glyphs) { lines_.reserve(16); }

  // The glyph quads of `text` (UTF-8), in reading order, into `out` (appended).
  void Layout(std::string_view text, const Rect& rect, const Style& style,
              std::vector<GlyphQuad>& out);

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
  };
  void BreakLines(std::string_view text, float scale, bool bold, float maxWidth);

  const GlyphSheet& glyphs_;
  std::vector<Line> lines_;
};

}  // namespace engine
