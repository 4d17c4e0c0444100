/*
 * Uploads the sheet's pixels once as a one-channel texture, filtered for both shrinking and
 * enlarging.
 */
#include "engine/host/GlyphAtlas.h"

#include "engine/ui/GlyphSheet.h"

namespace engine {

GlyphAtlas::GlyphAtlas(const GlyphSheet& sheet) {
  glBindTexture(GL_TEXTURE_2D, texture_.name());
  // Rows follow each other without padding; GL's default would round each row up to 4 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphSheet::kWidth, GlyphSheet::kHeight, 0, GL_RED,
               GL_UNSIGNED_BYTE, sheet.pixels().data());
  // The minifying filter below reads these levels, and without them the texture would be
  // incomplete.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace engine
