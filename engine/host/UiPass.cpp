#include "engine/host/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/frame/Engine.h"
#include "engine/host/HostError.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Shape kinds the fragment shader knows.
constexpr float kRect = 0, kRoundedRect = 1, kEllipse = 2, kRing = 3, kPolygon = 4, kGlyph = 5;
constexpr float kEdge = 1;  // pixels of soft edge around every shape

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
out vec2 vLocal;
out vec2 vImage;
flat out vec2 vHalf;
flat out vec4 vShape;
flat out vec4 vFill;
flat out vec4 vColor;
flat out vec4 vOutline;
void main() {
  gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
  vLocal = aLocal;
  vImage = aImage;
  vHalf = aHalf;
  vShape = aShape;
  vFill = aFill;
  vColor = aColor;
  vOutline = aOutline;
}
)";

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

float Ellipse(vec2 p, vec2 radii) {
  return (length(p / radii) - 1.0) * min(radii.x, radii.y);
}

vec2 Corner(int i) {
  return texelFetch(uPolygons, ivec2(i % 1024, i / 1024), 0).xy;
}

// Signed distance to a simple polygon, negative inside.
float Polygon(vec2 p, int first, int count) {
  float d = dot(p - Corner(first), p - Corner(first));
  float s = 1.0;
  for (int i = 0, j = count - 1; i < count; j = i, i++) {
    vec2 vi = Corner(first + i);
    vec2 vj = Corner(first + j);
    vec2 e = vj - vi;
    vec2 w = p - vi;
    vec2 b = w - e * clamp(dot(w, e) / dot(e, e), 0.0, 1.0);
    d = min(d, dot(b, b));
    bvec3 c = bvec3(p.y >= vi.y, p.y < vj.y, e.x * w.y > e.y * w.x);
    if (all(c) || all(not(c))) s = -s;
  }
  return s * sqrt(d);
}

bool CutAway() {
  float method = vFill.x, origin = vFill.y, amount = vFill.z;
  if (method < 0.5) return false;
  if (method < 1.5) return origin < 0.5 ? vImage.x > amount : vImage.x < 1.0 - amount;
  if (method < 2.5) return origin < 0.5 ? vImage.y > amount : vImage.y < 1.0 - amount;
  vec2 d = vImage - 0.5;
  float start = (origin - 1.0) * 0.5 * PI;  // bottom, right, top, left
  float angle = atan(d.y, d.x);
  float turned = vFill.w > 0.5 ? start - angle : angle - start;
  return mod(turned, 2.0 * PI) > amount * 2.0 * PI;
}

void main() {
  if (CutAway()) discard;
  float kind = vShape.x;
  if (kind > 4.5) {
    float coverage = texture(uAtlas, vLocal).r;
    fragColor = vec4(vColor.rgb, vColor.a * coverage);
    return;
  }
  float d;
  if (kind < 0.5) d = Box(vLocal, vHalf);
  else if (kind < 1.5) {
    float r = min(vShape.y, min(vHalf.x, vHalf.y));
    d = Box(vLocal, vHalf - r) - r;
  } else if (kind < 2.5) d = Ellipse(vLocal, vHalf);
  else if (kind < 3.5) {
    float k = length(vLocal / vHalf);
    d = max(k - 1.0, (1.0 - vShape.y) - k) * min(vHalf.x, vHalf.y);
  } else d = Polygon(vLocal, int(vShape.y), int(vShape.w));
  float coverage = clamp(0.5 - d, 0.0, 1.0);
  if (coverage <= 0.0) discard;
  vec4 inside = vColor;
  if (vShape.z > 0.0) inside = mix(vOutline, vColor, clamp(0.5 - (d + vShape.z), 0.0, 1.0));
  fragColor = vec4(inside.rgb, inside.a * coverage);
}
)";

glm::vec2 Rotate(glm::vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}

}  // namespace

UiPass::UiPass()
    : program_("ui", kVertexShader, kFragmentShader),
      screen_(program_.Uniform("uScreen")),
      atlasSampler_(program_.Uniform("uAtlas")),
      polygonSampler_(program_.Uniform("uPolygons")) {
  try {
    atlas_ = std::make_unique<GlyphAtlas>();
    layout_ = std::make_unique<TextLayout>(*atlas_);
  } catch (const HostError& error) {
    Log::Warning(std::string("UI text will not show: ") + error.what());
  }
  vertices_.reserve(kMaxQuads * 4);
  polygon_.reserve(kMaxCorners);
  glyphs_.reserve(256);

  std::vector<GLuint> indices;
  indices.reserve(kMaxQuads * 6);
  for (GLuint quad = 0; quad < kMaxQuads; ++quad)
    for (GLuint corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(quad * 4 + corner);

  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)),
               indices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  constexpr auto stride = static_cast<GLsizei>(sizeof(Vertex));
  const std::pair<GLint, std::size_t> attributes[] = {
      {2, offsetof(Vertex, position)}, {2, offsetof(Vertex, local)},  {2, offsetof(Vertex, image)},
      {2, offsetof(Vertex, half)},     {4, offsetof(Vertex, shape)},  {4, offsetof(Vertex, fill)},
      {4, offsetof(Vertex, color)},    {4, offsetof(Vertex, outline)}};
  for (GLuint i = 0; i < std::size(attributes); ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, attributes[i].first, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(attributes[i].second));
  }
  glBindVertexArray(0);

  glGenTextures(1, &polygonTexture_);
  glBindTexture(GL_TEXTURE_2D, polygonTexture_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RG32F, kPolygonRowLength, kPolygonRows, 0, GL_RG, GL_FLOAT,
               nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
}

UiPass::~UiPass() {
  glDeleteTextures(1, &polygonTexture_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

Rect UiPass::ToPixels(const Rect& reference) const {
  const Rect screen = Canvas::ReferenceToScreen(reference);  // y down
  return {{screen.min.x, screenHeight_ - screen.max.y},
          {screen.max.x, screenHeight_ - screen.min.y}};
}

void UiPass::Draw(Engine& engine, int width, int height) {
  UiSystem* ui = engine.FindService<UiSystem>();
  if (!ui) return;
  screenHeight_ = static_cast<float>(height);
  vertices_.clear();
  polygon_.clear();
  for (const Canvas* canvas : ui->canvasesInDrawOrder())
    if (canvas->isActiveAndEnabled())
      Visit(engine, canvas->gameObject(), {Canvas::ReferenceRect()});
  if (vertices_.empty()) return;

  glBindTexture(GL_TEXTURE_2D, polygonTexture_);
  if (!polygon_.empty()) {
    const auto count = static_cast<GLsizei>(polygon_.size());
    const GLsizei rows = (count + kPolygonRowLength - 1) / kPolygonRowLength;
    polygon_.resize(static_cast<std::size_t>(rows * kPolygonRowLength), glm::vec2(0));
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kPolygonRowLength, rows, GL_RG, GL_FLOAT,
                    polygon_.data());
  }
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, polygonTexture_);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_ ? atlas_->texture() : 0);

  program_.Use();
  GlProgram::Set(screen_, glm::vec2(width, height));
  GlProgram::Set(atlasSampler_, 0);
  GlProgram::Set(polygonSampler_, 1);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_INT,
                 nullptr);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void UiPass::Visit(Engine& engine, const GameObject& node, const RectTransform::Placement& parent) {
  if (!node.activeInHierarchy()) return;
  const RectTransform::Placement here = RectTransform::PlacementFor(node, parent);
  const Rect pixels = ToPixels(here.ReferenceRect());
  for (const auto& component : node.components()) {
    if (!component->isActiveAndEnabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(component.get()))
      AddImage(engine, *image, pixels);
    else if (const auto* text = dynamic_cast<const Text*>(component.get()))
      AddText(*text, pixels, std::abs(here.scale.y) * Canvas::ScaleFactor());
  }
  for (const auto& child : node.children()) Visit(engine, *child, here);
}

const Sprite* UiPass::FindSprite(Engine& engine, const std::string& name) {
  if (name.empty() || spritesBroken_) return nullptr;
  try {
    if (const Sprite* sprite = SpriteLibrary::Of(engine).Find(name)) return sprite;
  } catch (const std::exception& error) {
    spritesBroken_ = true;
    Log::Error(std::string("sprites will show as plain rectangles: ") + error.what());
    return nullptr;
  }
  if (missingSprites_.insert(name).second) Log::Warning("no sprite named '" + name + "'");
  return nullptr;
}

void UiPass::AddImage(Engine& engine, const Image& image, const Rect& pixels) {
  Paint paint;
  paint.tint = image.displayColor();
  paint.image = pixels;
  if (paint.tint.w <= 0 || pixels.width() <= 0 || pixels.height() <= 0) return;
  if (image.fillMethod() != Image::FillMethod::None) {
    if (image.fillAmount() <= 0) return;
    paint.cut = {static_cast<float>(image.fillMethod()), static_cast<float>(image.fillOrigin()),
                 image.fillAmount(), image.fillClockwise() ? 1.0f : 0.0f};
  }
  if (const Sprite* sprite = FindSprite(engine, image.sprite())) {
    AddSprite(*sprite, paint);
  } else {
    AddShape(SpriteShape{}, paint);
  }
}

void UiPass::AddSprite(const Sprite& sprite, const Paint& paint) {
  for (const SpriteShape& shape : sprite.shapes) AddShape(shape, paint);
  const SpriteLabel& label = sprite.label;
  if (label.text.empty()) return;
  TextLayout::Style style;
  style.size = label.size * paint.image.height();
  style.bold = label.bold;
  AddGlyphs(label.text, paint.image, style, label.color * paint.tint, paint);
}

void UiPass::AddText(const Text& text, const Rect& pixels, float scale) {
  const glm::vec4 color = text.displayColor();
  if (color.w <= 0 || text.text().empty()) return;
  TextLayout::Style style;
  style.size = text.fontSize() * scale;
  style.bold = text.bold();
  style.horizontal = text.horizontalAlignment();
  style.vertical = text.verticalAlignment();
  Paint paint;
  paint.image = pixels;
  AddGlyphs(text.text(), pixels, style, color, paint);
}

void UiPass::AddGlyphs(std::string_view text, const Rect& box, const TextLayout::Style& style,
                       const glm::vec4& color, const Paint& paint) {
  if (!layout_ || style.size <= 0) return;
  glyphs_.clear();
  layout_->Layout(text, box, style, glyphs_);
  Vertex common{};
  common.shape = {kGlyph, 0, 0, 0};
  common.color = color;
  for (const TextLayout::GlyphQuad& glyph : glyphs_) {
    const Rect& b = glyph.box;
    AddQuad(
        {b.min, {b.max.x, b.min.y}, b.max, {b.min.x, b.max.y}},
        {{glyph.uvMin.x, glyph.uvMax.y}, glyph.uvMax, {glyph.uvMax.x, glyph.uvMin.y}, glyph.uvMin},
        common, paint);
  }
}

void UiPass::AddShape(const SpriteShape& shape, const Paint& paint) {
  const Rect& image = paint.image;
  const glm::vec2 boxMin = image.min + shape.box.min * image.size();
  const glm::vec2 boxMax = image.min + shape.box.max * image.size();
  const glm::vec2 centre = (boxMin + boxMax) * 0.5f;
  const glm::vec2 half = (boxMax - boxMin) * 0.5f;
  const float side = 2 * std::min(half.x, half.y);
  if (side <= 0) return;

  Vertex common{};
  common.half = half;
  common.color = shape.fill * paint.tint;
  common.outline = shape.outline * paint.tint;
  common.shape = {kRect, 0, shape.outlineWidth * side, 0};
  const auto addCorner = [&](glm::vec2 corner) {
    if (polygon_.size() < kMaxCorners) polygon_.push_back(corner);
  };
  const auto first = static_cast<float>(polygon_.size());
  switch (shape.kind) {
    case SpriteShape::Kind::Rect:
      break;
    case SpriteShape::Kind::RoundedRect:
      common.shape.x = kRoundedRect;
      common.shape.y = shape.radius * side;
      break;
    case SpriteShape::Kind::Circle:
      common.shape.x = kEllipse;
      break;
    case SpriteShape::Kind::Ring:
      common.shape.x = kRing;
      common.shape.y = shape.thickness;
      break;
    case SpriteShape::Kind::Triangle:
      for (glm::vec2 corner : {glm::vec2(0, 1), glm::vec2(-1, -1), glm::vec2(1, -1)})
        addCorner(corner * half);
      break;
    case SpriteShape::Kind::Star:
      for (int i = 0; i < shape.points * 2; ++i) {
        const float angle = glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) /
                                                        static_cast<float>(shape.points);
        const float reach = i % 2 == 0 ? 1.0f : shape.innerRatio;
        addCorner(glm::vec2(std::cos(angle), std::sin(angle)) * half * reach);
      }
      break;
    case SpriteShape::Kind::Polygon:
      for (glm::vec2 corner : shape.vertices) addCorner((corner - 0.5f) * 2.0f * half);
      break;
  }
  const auto count = static_cast<float>(polygon_.size()) - first;
  if (shape.kind == SpriteShape::Kind::Triangle || shape.kind == SpriteShape::Kind::Star ||
      shape.kind == SpriteShape::Kind::Polygon) {
    if (count < 3) return;
    common.shape = {kPolygon, first, shape.outlineWidth * side, count};
  }
  const float turn = glm::radians(shape.rotation);
  const glm::vec2 reach = half + kEdge;
  const glm::vec2 local[4] = {-reach, {reach.x, -reach.y}, reach, {-reach.x, reach.y}};
  glm::vec2 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = centre + Rotate(local[i], turn);
  AddQuad(corners, local, common, paint);
}

void UiPass::AddQuad(const glm::vec2 (&corners)[4], const glm::vec2 (&local)[4],
                     const Vertex& common, const Paint& paint) {
  if (vertices_.size() + 4 > kMaxQuads * 4) return;
  const glm::vec2 imageSize = glm::max(paint.image.size(), glm::vec2(1e-6f));
  for (int i = 0; i < 4; ++i) {
    Vertex vertex = common;
    vertex.position = corners[i];
    vertex.local = local[i];
    vertex.image = (corners[i] - paint.image.min) / imageSize;
    vertex.fill = {paint.cut.method, paint.cut.origin, paint.cut.amount, paint.cut.clockwise};
    vertices_.push_back(vertex);
  }
}

}  // namespace engine
