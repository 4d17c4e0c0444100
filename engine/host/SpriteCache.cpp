/*
 * Keeps drawn sprites as images and reuses one while a run of quads stays the same apart from a
 * move by whole pixels. Prepare looks for a slot holding the run and remembers its choice for the
 * calls that follow. When it returns true the caller has to draw the run between BeginDrawing and
 * EndDrawing before calling Copy; when it returns false, Copy alone is enough. The slots are
 * replaced in order of least recent use.
 */
#include "engine/host/SpriteCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// The image's area on the screen, drawn as a strip of four corners from gl_VertexID.
constexpr const char* kVertexShader = R"(
uniform vec4 uRect;
uniform vec2 uScreen;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  gl_Position = vec4((uRect.xy + corner * uRect.zw) / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Fetches exactly one texel per screen pixel, without filtering. With the area at (100, 40), the
// fragment at (103.5, 42.5) reads texel (3, 2).
constexpr const char* kFragmentShader = R"(
uniform vec4 uRect;
uniform sampler2D uImage;
out vec4 fragColor;
void main() {
  fragColor = texelFetch(uImage, ivec2(gl_FragCoord.xy - uRect.xy), 0);
}
)";

bool SameBytes(const void* a, const void* b, std::size_t bytes) {
  // Empty vectors may give null pointers, which memcmp must not receive even for zero bytes.
  return bytes == 0 || std::memcmp(a, b, bytes) == 0;
}

}  // namespace

SpriteCache::SpriteCache()
    : copy_("sprite copy", kVertexShader, kFragmentShader),
      rect_(copy_.Uniform("uRect")),
      screen_(copy_.Uniform("uScreen")),
      image_(copy_.Uniform("uImage")) {}

bool SpriteCache::Prepare(const UiBatcher& batch, const UiBatcher::DetailedRun& run) {
  Rebase(batch, run);
  // Raised before any slot is stamped, so a filled slot has a value above 0 and 0 marks one not
  // yet used.
  ++clock_;
  for (std::size_t i = 0; i < kSlots; ++i) {
    if (!Holds(slots_[i], batch, run)) continue;
    chosen_ = i;
    slots_[i].used = clock_;
    slots_[i].area.origin = wanted_.origin;  // moved by whole pixels, it looks the same
    return false;
  }
  // Unused slots, at 0, go first, then the one used longest ago: of 7, 3 and 9 the second is
  // replaced.
  const auto oldest = std::min_element(
      slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return a.used < b.used; });
  chosen_ = static_cast<std::size_t>(oldest - slots_.begin());
  Fill(*oldest, batch, run);
  return true;
}

// The run's quads as they would be drawn with the area's origin at zero, and polygons counting
// their corners from the run's first: equal for the same sprite moved by whole pixels.
void SpriteCache::Rebase(const UiBatcher& batch, const UiBatcher::DetailedRun& run) {
  // Rounding outward covers partly touched pixels: bounds from 10.25 to 20.5 give origin 10 and
  // size 11. The fraction stays in the vertices, so a move by 3 pixels matches while one by half a
  // pixel does not.
  const glm::vec2 low = glm::floor(run.bounds.min);
  const glm::vec2 high = glm::ceil(run.bounds.max);
  wanted_.origin = glm::ivec2(low);
  // At least one pixel each way, so that the slot's texture has a valid size.
  wanted_.size = glm::max(glm::ivec2(high - low), glm::ivec2(1));
  const auto first = batch.vertices().begin() + static_cast<std::ptrdiff_t>(run.firstQuad * 4);
  const auto end = batch.vertices().begin() + static_cast<std::ptrdiff_t>(run.endQuad * 4);
  rebased_.assign(first, end);
  for (UiBatcher::Vertex& vertex : rebased_) {
    vertex.position -= low;
    // A polygon's shape.y is an index into the batch's corners, which shifts with whatever was
    // batched before it.
    if (vertex.shape.x == UiBatcher::kPolygon)
      vertex.shape.y -= static_cast<float>(run.firstCorner);
  }
}

bool SpriteCache::Holds(const Slot& slot, const UiBatcher& batch,
                        const UiBatcher::DetailedRun& run) const {
  const std::size_t corners = run.endCorner - run.firstCorner;
  // The sizes are compared first because SameBytes reads the same number of bytes from both sides.
  return slot.used > 0 && slot.area.size == wanted_.size &&
         slot.vertices.size() == rebased_.size() && slot.corners.size() == corners &&
         SameBytes(slot.vertices.data(), rebased_.data(),
                   rebased_.size() * sizeof(UiBatcher::Vertex)) &&
         SameBytes(slot.corners.data(), batch.corners().data() + run.firstCorner,
                   corners * sizeof(glm::vec2));
}

// Records only what the image will show; the pixels come with the drawing that follows. Holds
// compares against these copies in later calls.
void SpriteCache::Fill(Slot& slot, const UiBatcher& batch, const UiBatcher::DetailedRun& run) {
  slot.area = wanted_;
  slot.vertices.assign(rebased_.begin(), rebased_.end());
  const auto corners = batch.corners().begin();
  slot.corners.assign(corners + static_cast<std::ptrdiff_t>(run.firstCorner),
                      corners + static_cast<std::ptrdiff_t>(run.endCorner));
  slot.used = clock_;
}

// Grows the slot's image to hold its area; the framebuffer must be bound.
void SpriteCache::Allocate(Slot& slot) {
  if (glm::all(glm::lessThanEqual(slot.area.size, slot.allocated))) return;
  // Each side grows on its own and does not shrink: 100 x 20 followed by 40 x 50 gives 100 x 50. A
  // smaller sprite then uses just the lower left part.
  slot.allocated = glm::max(slot.allocated, slot.area.size);
  glBindTexture(GL_TEXTURE_2D, slot.texture.name());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, slot.allocated.x, slot.allocated.y, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  // The texture has no mipmaps, and with the default minifying filter it would count as
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot.texture.name(),
                         0);
}

void SpriteCache::BeginDrawing() {
  // The target and viewport are saved so that EndDrawing can return to them; the two calls must
  // come in pairs.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previousTarget_);
  glGetIntegerv(GL_VIEWPORT, previousViewport_);
  Slot& slot = slots_[chosen_];
  glBindFramebuffer(GL_FRAMEBUFFER, slot.framebuffer.name());
  // Comes after the bind, because it attaches the texture to the bound framebuffer.
  Allocate(slot);
  glViewport(0, 0, slot.area.size.x, slot.area.size.y);
  // Starts from transparent black, so pixels the sprite leaves untouched add nothing when copied.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void SpriteCache::EndDrawing() {
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previousTarget_));
  glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2],
             previousViewport_[3]);
}

void SpriteCache::Copy(glm::vec2 screen) const {
  const Slot& slot = slots_[chosen_];
  copy_.Use();
  // Uses the origin from the latest Prepare, so a reused image lands at the sprite's new place.
  GlProgram::Set(rect_, glm::vec4(glm::vec2(slot.area.origin), glm::vec2(slot.area.size)));
  GlProgram::Set(screen_, screen);
  GlProgram::Set(image_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, slot.texture.name());
  // The image's colours count as already multiplied by their alpha. Half-opaque white stored as
  // 0.5 adds 0.5, where GL_SRC_ALPHA would halve it again to 0.25.
  glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The corners come from gl_VertexID, but a core profile still needs a vertex array bound to
  // draw.
  glBindVertexArray(empty_.name());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine
