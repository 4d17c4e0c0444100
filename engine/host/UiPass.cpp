/*
 * Turns the quads that the batcher gathered into draw calls over the scene. The constructor builds
 * one shader per variant and sets up a fixed index buffer, the vertex layout and a float texture
 * for polygon corners. Each Draw uploads the current vertices and corners, then walks the quads in
 * order, alternating between plain stretches and detailed runs that go through the sprite cache.
 * Both paths end in DrawRuns, which relies on the vertex array and texture units that Draw has
 * bound. Quad order decides what lies on top, since depth testing is off.
 */
#include "engine/host/UiPass.h"

#include <cstddef>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/GlyphSheet.h"

namespace engine {
namespace {

// Shape kinds are UiBatcher's: 0 rect, 1 rounded rect, 2 ellipse, 3 ring, 4 polygon, 5 glyph.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aImage;
layout(location = 3) in vec2 aHalf;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aFill;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aOutline;
uniform vec2 uScreen;
uniform vec2 uOrigin;
out vec2 vLocal;
out vec2 vImage;
flat out vec2 vHalf;
flat out vec4 vShape;
flat out vec4 vFill;
flat out vec4 vColor;
flat out vec4 vOutline;
void main() {
  gl_Position = vec4((aPosition - uOrigin) / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vLocal = aLocal;
  vImage = aImage;
  vHalf = aHalf;
  vShape = aShape;
  vFill = aFill;
  vColor = aColor;
  vOutline = aOutline;
}
)";

// One program per shape kind, with and without a fill that cuts part away: software GL runs
// every branch of a shader for every pixel, so each quad pays only for its own shape.
constexpr const char* kFragmentShader = R"(
in vec2 vLocal;
in vec2 vImage;
flat in vec2 vHalf;
flat in vec4 vShape;
flat in vec4 vFill;
flat in vec4 vColor;
flat in vec4 vOutline;
uniform sampler2D uAtlas;
uniform sampler2D uPolygons;
out vec4 fragColor;

const float PI = 3.14159265;

float Box(vec2 p, vec2 extent) {
  vec2 d = abs(p) - extent;
  return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

vec2 Corner(int i) {
  return texelFetch(uPolygons, ivec2(i % 1024, i / 1024), 0).xy;
}

// Signed distance to a simple polygon, negative inside.
// Each corner is fetched once: the one before is carried round the loop.
float Polygon(vec2 p, int first, int count) {
  vec2 vj = Corner(first + count - 1);
  float d = dot(p - vj, p - vj);
  float s = 1.0;
  for (int i = 0; i < count; i++) {
    vec2 vi = Corner(first + i);
    vec2 e = vj - vi;
    vec2 w = p - vi;
    vec2 b = w - e * clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
    d = min(d, dot(b, b));
    bvec3 c = bvec3(p.y >= vi.y, p.y < vj.y, e.x * w.y > e.y * w.x);
    if (all(c) || all(not(c))) s = -s;
    vj = vi;
  }
  return s * sqrt(d);
}

bool CutAway() {
  float method = vFill.x, origin = vFill.y, amount = vFill.z;
  if (method < 1.5) return origin < 0.5 ? vImage.x > amount : vImage.x < 1.0 - amount;
  if (method < 2.5) return origin < 0.5 ? vImage.y > amount : vImage.y < 1.0 - amount;
  vec2 d = vImage - 0.5;
  float start = (origin - 1.0) * 0.5 * PI;  // bottom, right, top, left
  float angle = atan(d.y, d.x);
  float turned = vFill.w > 0.5 ? start - angle : angle - start;
  return mod(turned, 2.0 * PI) > amount * 2.0 * PI;
}

float Distance() {
#if KIND == 0
  return Box(vLocal, vHalf);
#elif KIND == 1
  float r = min(vShape.y, min(vHalf.x, vHalf.y));
  return Box(vLocal, vHalf - r) - r;
#elif KIND == 2
  return (length(vLocal / vHalf) - 1.0) * min(vHalf.x, vHalf.y);
#elif KIND == 3
  float k = length(vLocal / vHalf);
  return max(k - 1.0, (1.0 - vShape.y) - k) * min(vHalf.x, vHalf.y);
#else
  return Polygon(vLocal, int(vShape.y), int(vShape.w));
#endif
}

void main() {
#if CUT
  if (CutAway()) discard;
#endif
#if KIND == 5
  float coverage = texture(uAtlas, vLocal).r;
  fragColor = vec4(vColor.rgb, vColor.a * coverage);
#else
  float d = Distance();
  float coverage = clamp(0.5 - d, 0.0, 1.0);
  if (coverage <= 0.0) discard;
  vec4 inside = vColor;
  if (vShape.z > 0.0) inside = mix(vOutline, vColor, clamp(0.5 - (d + vShape.z), 0.0, 1.0));
  fragColor = vec4(inside.rgb, inside.a * coverage);
#endif
}
)";

constexpr std::size_t kShapeKinds = static_cast<std::size_t>(UiBatcher::kGlyph) + 1;

// The program for a quad: its kind, and whether a fill cuts part away.
std::size_t VariantOf(const UiBatcher::Vertex& corner) {
  // The kind travels as a float, so adding a half before truncating rounds it to the nearest whole
  // number: 2.9999 still gives 3.
  const auto kind = static_cast<std::size_t>(corner.shape.x + 0.5f);
  // Variants with a cut follow the plain ones. With six kinds, a ring (3) without a fill is
  // variant 3 and with one is variant 9.
  return kind + (corner.fill.x > 0.5f ? kShapeKinds : 0);
}

// Undoes VariantOf's numbering: variant 9 gives KIND 3 (9 % 6) and CUT 1 (9 / 6). The defines must
// come before the shader body, whose #if lines test them.
std::string VariantSource(std::size_t variant) {
  return "#define KIND " + std::to_string(variant % kShapeKinds) + "\n#define CUT " +
         std::to_string(variant / kShapeKinds) + "\n" + kFragmentShader;
}

// The shared glyphs, or none (and a warning) where the fonts are missing.
const GlyphSheet* LoadGlyphs() {
  try {
    return &GlyphSheet::Shared();
  } catch (const std::exception& error) {
    Log::Warning(std::string("UI text will not show: ") + error.what());
    // Null carries on from here: the batcher is built without a sheet, no atlas is made, and Draw
    // binds texture 0 in its place.
    return nullptr;
  }
}

}  // namespace

// The program is declared before the locations in the struct, so it is built before they are
// looked up in it.
UiPass::Shader::Shader(std::size_t variant)
    : program("ui", kVertexShader, VariantSource(variant).c_str()),
      screen(program.Uniform("uScreen")),
      origin(program.Uniform("uOrigin")),
      atlas(program.Uniform("uAtlas")),
      polygons(program.Uniform("uPolygons")) {}

// Members initialise in declaration order, so glyphs_ has its value before batcher_ takes it.
UiPass::UiPass() : glyphs_(LoadGlyphs()), batcher_(glyphs_) {
  if (glyphs_) atlas_ = std::make_unique<GlyphAtlas>(*glyphs_);
  for (std::size_t variant = 0; variant < kVariants; ++variant)
    shaders_[variant] = std::make_unique<Shader>(variant);

  std::vector<GLuint> indices;
  indices.reserve(UiBatcher::kMaxQuads * 6);
  // Two triangles share the diagonal from corner 0 to corner 2. Quad 2 owns vertices 8 to 11 and
  // gets indices 8, 9, 10, 8, 10, 11. The pattern never changes, so it is uploaded once for the
  // largest batch.
  for (GLuint quad = 0; quad < UiBatcher::kMaxQuads; ++quad)
    for (GLuint corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(quad * 4 + corner);

  glBindVertexArray(vertexArray_.name());
  // The vertex array records the element buffer binding, so it has to be bound first and unbound
  // before that binding changes.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
  using Vertex = UiBatcher::Vertex;
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
  const std::pair<GLint, std::size_t> attributes[] = {
      {2, offsetof(Vertex, position)}, {2, offsetof(Vertex, local)},  {2, offsetof(Vertex, image)},
      {2, offsetof(Vertex, half)},     {4, offsetof(Vertex, shape)},  {4, offsetof(Vertex, fill)},
      {4, offsetof(Vertex, color)},    {4, offsetof(Vertex, outline)}};
  // The position in this table is the attribute location, so its order must match the layout
  // numbers in the vertex shader. Each pointer call also captures the vertex buffer bound above;
  // Draw can refill that buffer without repeating this setup.
  for (GLuint i = 0; i < std::size(attributes); ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, attributes[i].first, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(attributes[i].second));
  }
  glBindVertexArray(0);

  glBindTexture(GL_TEXTURE_2D, cornerTexture_.name());
  // Storage for the full corner capacity, filled by Draw. The shader reads corner 1500 at column
  // 476 of row 1 (1500 % 1024, 1500 / 1024), so the row length here has to agree with the 1024
  // written there.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RG32F, static_cast<GLsizei>(UiBatcher::kCornerRowLength),
               static_cast<GLsizei>(UiBatcher::kCornerRows), 0, GL_RG, GL_FLOAT, nullptr);
  // The default minifying filter expects mipmaps, and without them the texture would be incomplete
  // and its fetches undefined.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void UiPass::Draw(int width, int height) {
  const std::vector<UiBatcher::Vertex>& vertices = batcher_.vertices();
  if (vertices.empty()) return;

  glBindTexture(GL_TEXTURE_2D, cornerTexture_.name());
  // Only the rows in use are sent, and always as whole rows, so the corner array must be padded to
  // full row length.
  if (batcher_.cornerRows() > 0)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(UiBatcher::kCornerRowLength),
                    static_cast<GLsizei>(batcher_.cornerRows()), GL_RG, GL_FLOAT,
                    batcher_.corners().data());
  // Unit 1 holds the corners and unit 0 the atlas, matching the sampler values set in DrawRuns.
  // Unit 0 is left active for the binds that follow.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, cornerTexture_.name());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_ ? atlas_->texture() : 0);

  glBindVertexArray(vertexArray_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
  glBufferData(GL_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(vertices.size() * sizeof(UiBatcher::Vertex)),
               vertices.data(), GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  const glm::vec2 screen(width, height);
  // The first quad not yet drawn. With 15 quads and runs [4, 6) and [9, 12), the plain stretches
  // are [0, 4), [6, 9) and [12, 15). This needs the runs in ascending order without overlap.
  std::size_t next = 0;
  for (const UiBatcher::DetailedRun& run : batcher_.detailedRuns()) {
    // `next` stays where it is, so the skipped run's quads are drawn as part of the next plain
    // stretch.
    if (!SpriteCache::Takes(run)) continue;
    DrawRuns(next, run.firstQuad, glm::vec2(0), screen);
    DrawDetailed(run, screen);
    next = run.endQuad;
  }
  DrawRuns(next, batcher_.quadCount(), glm::vec2(0), screen);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void UiPass::DrawDetailed(const UiBatcher::DetailedRun& run, glm::vec2 screen) {
  if (sprites_.Prepare(batcher_, run)) {
    sprites_.BeginDrawing();
    const SpriteCache::Area& area = sprites_.area();
    // Taking the area's origin and size as the target maps the area's lower-left pixel to the
    // image's corner, so the same vertices serve image and screen.
    DrawRuns(run.firstQuad, run.endQuad, glm::vec2(area.origin), glm::vec2(area.size));
    sprites_.EndDrawing();
  }
  sprites_.Copy(screen);
  // Later stretches need this vertex array and the atlas on unit 0, which the copy may have
  // replaced.
  glBindVertexArray(vertexArray_.name());
  glBindTexture(GL_TEXTURE_2D, atlas_ ? atlas_->texture() : 0);
}

// Quads keep their order: each run of quads with the same program is one draw.
// Over a clear image of the sprite cache the blending leaves colour times coverage, layer over
// layer, and the coverage, which the copy adds to the screen as these quads would have blended.
void UiPass::DrawRuns(std::size_t first, std::size_t quads, glm::vec2 origin,
                      glm::vec2 size) const {
  // Happens when a detailed run starts at the first quad or directly follows another.
  if (first >= quads) return;
  // Alpha uses a source factor of one so coverage accumulates properly: two layers of 0.5 give 0.5
  // + 0.5 * 0.5 = 0.75. Set on every call because a sprite copy may come between two calls.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  const std::vector<UiBatcher::Vertex>& vertices = batcher_.vertices();
  while (first < quads) {
    // Only a quad's first corner is examined, so all four must carry the same kind and fill.
    const std::size_t variant = VariantOf(vertices[first * 4]);
    // Only neighbours are joined: variants 0, 0, 5, 0 make three draws, because merging the last
    // quad with the first two would put it beneath the glyph.
    std::size_t end = first + 1;
    while (end < quads && VariantOf(vertices[end * 4]) == variant) ++end;
    const Shader& shader = *shaders_[variant];
    shader.program.Use();
    GlProgram::Set(shader.screen, size);
    GlProgram::Set(shader.origin, origin);
    GlProgram::Set(shader.atlas, 0);
    GlProgram::Set(shader.polygons, 1);
    // The last argument is a byte offset into the index buffer: starting at quad 10 skips 60
    // indices, or 240 bytes.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((end - first) * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * 6 * sizeof(GLuint)));
    first = end;
  }
}

}  // namespace engine
