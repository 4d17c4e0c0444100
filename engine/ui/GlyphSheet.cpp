/*
 * Rasterises two font faces into one shared byte sheet and answers look-ups from tables built at
 * the same time. The constructor opens one packing context, bakes the regular face and then the
 * bold one into it, and closes it; after that the sheet is only read. Find picks a face and
 * searches its table, which Bake must leave sorted by codepoint.
 */
#include "engine/ui/GlyphSheet.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace engine {
namespace {

constexpr int kPadding = 4;  // keeps neighbours apart in the smaller mipmaps

// Printable ASCII, Latin-1, then symbols the menus use.
std::vector<int> Codepoints() {
  std::vector<int> codepoints;
  for (int c = 32; c < 127; ++c) codepoints.push_back(c);
  for (int c = 160; c < 256; ++c) codepoints.push_back(c);
  for (int c : {0x2022, 0x2026, 0x2190, 0x2191, 0x2192, 0x2193, 0x20AC, 0x2605, 0x2606, 0x2665,
                0x2713, 0x2715, 0x221E})
    codepoints.push_back(c);
  return codepoints;
}

std::vector<unsigned char> ReadFont(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("font missing: ") + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

const GlyphSheet& GlyphSheet::Shared() {
  static const GlyphSheet sheet;
  return sheet;
}

GlyphSheet::GlyphSheet() : pixels_(static_cast<std::size_t>(kWidth * kHeight), 0) {
  stbtt_pack_context pack;
  // The 0 is the row stride and means rows without gaps, which is how pixels_ is laid out.
  if (!stbtt_PackBegin(&pack, pixels_.data(), kWidth, kHeight, 0, kPadding, nullptr))
    throw std::runtime_error("glyph sheet: cannot start packing");
  try {
    faces_[0] = Bake(ReadFont(kRegularFont), &pack);
    faces_[1] = Bake(ReadFont(kBoldFont), &pack);
  } catch (...) {
    // The packer holds its own allocations, so they are released before the error goes on to the
    // caller.
    stbtt_PackEnd(&pack);
    throw;
  }
  stbtt_PackEnd(&pack);
}

// packContext must be an stbtt_pack_context already begun. It remembers the space taken so far, so
// the second face lands beside the first.
GlyphSheet::Face GlyphSheet::Bake(const std::vector<unsigned char>& font, void* packContext) {
  Face face;
  auto* pack = static_cast<stbtt_pack_context*>(packContext);
  std::vector<int> codepoints = Codepoints();
  std::vector<stbtt_packedchar> packed(codepoints.size());
  stbtt_pack_range range{};
  // STBTT_POINT_SIZE makes the size count per em instead of from ascent to descent. The metrics
  // below use the em scale too, so both stay in the same units.
  range.font_size = STBTT_POINT_SIZE(kBakeSize);
  range.array_of_unicode_codepoints = codepoints.data();
  range.num_chars = static_cast<int>(codepoints.size());
  range.chardata_for_range = packed.data();
  if (!stbtt_PackFontRanges(pack, font.data(), 0, &range, 1))
    throw std::runtime_error("glyph sheet: the fonts do not fit");

  stbtt_fontinfo info;
  stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0));
  const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakeSize);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  face.metrics = {static_cast<float>(ascent) * scale, static_cast<float>(-descent) * scale,
                  static_cast<float>(lineGap) * scale};

  face.glyphs.clear();
  for (std::size_t i = 0; i < codepoints.size(); ++i) {
    float x = 0, y = 0;
    stbtt_aligned_quad quad;
    // The pen starts at 0 for each glyph, so the quad is relative to the pen and x ends up holding
    // the advance. The last 0 turns off rounding to whole pixels.
    stbtt_GetPackedQuad(packed.data(), kWidth, kHeight, static_cast<int>(i), &x, &y, &quad, 0);
    face.glyphs.push_back({static_cast<std::uint32_t>(codepoints[i]),
                           {quad.x0, quad.y0},
                           {quad.x1, quad.y1},
                           {quad.s0, quad.t0},
                           {quad.s1, quad.t1},
                           x});
  }
  // Find needs this order, and the list of codepoints lacks it: 0x20AC comes after 0x2193.
  std::sort(face.glyphs.begin(), face.glyphs.end(),
            [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });
  const auto question = std::find_if(face.glyphs.begin(), face.glyphs.end(),
                                     [](const Glyph& glyph) { return glyph.codepoint == '?'; });
  // The index is taken after sorting, as sorting moves entries. '?' is 63 and the table starts at
  // 32, so it is 31.
  face.fallback = static_cast<std::size_t>(question - face.glyphs.begin());
  return face;
}

const GlyphSheet::Metrics& GlyphSheet::metrics(bool bold) const {
  return faces_[bold ? 1 : 0].metrics;
}

const GlyphSheet::Glyph& GlyphSheet::Find(std::uint32_t codepoint, bool bold) const {
  const Face& face = faces_[bold ? 1 : 0];
  const auto found =
      std::lower_bound(face.glyphs.begin(), face.glyphs.end(), codepoint,
                       [](const Glyph& glyph, std::uint32_t c) { return glyph.codepoint < c; });
  if (found != face.glyphs.end() && found->codepoint == codepoint) return *found;
  return face.glyphs[face.fallback];
}

}  // namespace engine
