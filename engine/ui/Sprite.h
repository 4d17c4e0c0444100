#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/EnumNames.h"
#include "engine/ui/Rect.h"

namespace engine {

// One layer of a sprite, drawn in `box`: fractions of the image's rectangle, y up, and may
// reach outside it. Lengths (outline, corner radius) are fractions of the box's shorter side,
// so a sprite looks the same at any size. Kinds, each filling its box:
//   rect, roundedRect (radius), circle (an ellipse), ring (thickness), triangle (apex at the
//   top middle, base along the bottom), star (points, innerRatio), polygon (convex vertices).
// The rotation turns the shape about its box centre, in the image's pixels.
struct SpriteShape {
  enum class Kind { Rect, RoundedRect, Circle, Ring, Triangle, Star, Polygon };
  Kind kind = Kind::Rect;
  Rect box{{0.0f, 0.0f}, {1.0f, 1.0f}};
  glm::vec4 fill{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 outline{0.0f, 0.0f, 0.0f, 0.0f};
  float outlineWidth = 0.0f;
  float radius = 0.25f;             // RoundedRect corners
  float thickness = 0.25f;          // Ring width, as a fraction of its outer radius
  int points = 5;                   // Star points
  float innerRatio = 0.5f;          // Star inner radius over outer radius
  float rotation = 0.0f;            // degrees, counter-clockwise about the box centre
  std::vector<glm::vec2> vertices;  // Polygon, in fractions of the box
};

// Short text drawn over the shapes (a glyph such as "?" or a label such as "AD").
struct SpriteLabel {
  std::string text;
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  float size = 0.5f;  // text height as a fraction of the image's height
  bool bold = true;
};

// A named picture made of shapes drawn back to front, then its label.
struct Sprite {
  std::string name;
  std::vector<SpriteShape> shapes;
  SpriteLabel label;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::SpriteShape::Kind, "rect", "roundedRect", "circle", "ring", "triangle",
                  "star", "polygon");
