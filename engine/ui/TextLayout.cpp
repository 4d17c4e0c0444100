/*
 * Turns UTF-8 text into positioned glyph quads in two passes. BreakLines first records each line
 * as a byte range with its width, and Layout then places those lines by the requested alignment
 * and walks the same bytes again to emit quads. Both passes must use the same scale and weight, or
 * the stored widths would not match the drawn glyphs. The line list is a member refilled by each
 * call, so one instance serves one layout at a time.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// The codepoint at `at` (UTF-8) and the index after it; bad bytes read as '?'.
std::uint32_t Decode(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // A stray continuation byte (0x80 to 0xBF) gives -1. The mask below keeps the lead's payload
  // bits: E2 82 AC has two extra bytes, so 0xE2 & 0x0F gives 2, and the loop builds 0x20AC.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || at + static_cast<std::size_t>(extra) > text.size()) return '?';
  std::uint32_t codepoint = lead & (0x3Fu >> extra);
  for (int i = 0; i < extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at]);
    // The offending byte is not consumed, so the next call reads it as a fresh lead and a newline
    // after a cut sequence still breaks the line.
    if ((next & 0xC0) != 0x80) return '?';
    codepoint = codepoint << 6 | (next & 0x3Fu);
    ++at;
  }
  return codepoint;
}

}  // namespace

void TextLayout::BreakLines(std::string_view text, float scale, bool bold, float maxWidth) {
  lines_.clear();
  std::size_t lineBegin = 0, lastSpace = kNone;
  float width = 0, widthBeforeSpace = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t here = at;
    const std::uint32_t codepoint = Decode(text, at);
    if (codepoint == '\n') {
      lines_.push_back({lineBegin, here, width});
      lineBegin = at;
      lastSpace = kNone;
      width = 0;
      continue;
    }
    const float advance = glyphs_.Find(codepoint, bold).advance * scale;
    // A space never triggers a break itself; it only becomes the latest place where one may
    // happen.
    if (codepoint == ' ') {
      lastSpace = here;
      widthBeforeSpace = width;
    } else if (width + advance > maxWidth && lastSpace != kNone) {
      // Without a space since the line began there is nowhere to break, so a long word runs past
      // the edge. The space itself belongs to neither line.
      lines_.push_back({lineBegin, lastSpace, widthBeforeSpace});
      // Keeps only the part of the word already measured: 90 so far, 50 before the space and a
      // space of 10 leave 30 for the new line.
      width -= widthBeforeSpace + glyphs_.Find(' ', bold).advance * scale;
      lineBegin = lastSpace + 1;
      lastSpace = kNone;
    }
    width += advance;
  }
  // Runs even for empty text or after a final newline, so there is at least one line.
  lines_.push_back({lineBegin, text.size(), width});
}

void TextLayout::Layout(std::string_view text, const Rect& rect, const Style& style,
                        std::vector<GlyphQuad>& out) {
  const float scale = style.size / GlyphSheet::kBakeSize;
  BreakLines(text, scale, style.bold, rect.width());
  const GlyphSheet::Metrics& metrics = glyphs_.metrics(style.bold);
  const float lineHeight = (metrics.ascent + metrics.descent + metrics.lineGap) * scale;
  // Gaps lie only between lines, so one is taken off: three lines of 50 with gaps of 10 make 170,
  // not 180.
  const float blockHeight =
      lineHeight * static_cast<float>(lines_.size()) - metrics.lineGap * scale;
  float top = rect.max.y;
  if (style.vertical == Text::VerticalAlignment::Middle) top = rect.center().y + blockHeight * 0.5f;
  if (style.vertical == Text::VerticalAlignment::Bottom) top = rect.min.y + blockHeight;

  float baseline = top - metrics.ascent * scale;
  for (const Line& line : lines_) {
    float pen = rect.min.x;
    if (style.horizontal == Text::HorizontalAlignment::Center)
      pen = rect.center().x - line.width * 0.5f;
    if (style.horizontal == Text::HorizontalAlignment::Right) pen = rect.max.x - line.width;
    for (std::size_t at = line.begin; at < line.end;) {
      const GlyphSheet::Glyph& glyph = glyphs_.Find(Decode(text, at), style.bold);
      // A glyph without width, such as a blank, draws nothing but still moves the pen.
      if (glyph.max.x > glyph.min.x) {
        const glm::vec2 low(pen + glyph.min.x * scale, baseline - glyph.max.y * scale);
        const glm::vec2 high(pen + glyph.max.x * scale, baseline - glyph.min.y * scale);
        out.push_back({{low, high}, glyph.uvMin, glyph.uvMax});
      }
      pen += glyph.advance * scale;
    }
    baseline -= lineHeight;
  }
}

}  // namespace engine
