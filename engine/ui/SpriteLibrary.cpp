/*
 * Loads the sprite file on first use, checks it and serves sprites by name. Parse goes down from
 * the file to sprites, then to their shapes and label, handing each reader a DataPlace for its
 * part of the data so that errors can name the spot. The readers start from a default-built struct
 * and use its values as the fallbacks for absent keys.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/assets/Assets.h"
#include "engine/assets/DataPlace.h"

namespace engine {
namespace {
using nlohmann::json;

// [x, y, width, height] in fractions of the image.
Rect ReadBox(const json& data, const DataPlace& place, const Rect& fallback) {
  if (!data.contains("box")) return fallback;
  const glm::vec4 box = place.Vector<4>(data, "box");
  if (box.z <= 0.0f || box.w <= 0.0f) place.Fail("box", "width and height must be positive");
  // Turns a corner and a size into two corners: [0.25, 0.5, 0.5, 0.25] becomes (0.25, 0.5) to
  // (0.75, 0.75).
  return {{box.x, box.y}, {box.x + box.z, box.y + box.w}};
}

std::vector<glm::vec2> ReadVertices(const json& data, const DataPlace& place) {
  std::vector<glm::vec2> vertices;
  for (const json& vertex : place.Array(data, "vertices"))
    vertices.push_back(place.AsVector<2>(vertex, "vertices"));
  return vertices;
}

SpriteShape ReadShape(const json& data, const DataPlace& place) {
  place.ExpectObject(data, {"kind", "box", "fill", "outline", "outlineWidth", "radius", "thickness",
                            "points", "innerRatio", "rotation", "vertices"});
  SpriteShape shape;
  // Each current member value is passed as the fallback, so the defaults live in SpriteShape
  // alone.
  shape.kind = place.Choice(data, "kind", EnumNames<SpriteShape::Kind>::names, shape.kind);
  shape.box = ReadBox(data, place, shape.box);
  shape.fill = place.Colour(data, "fill", shape.fill);
  shape.outline = place.Colour(data, "outline", shape.outline);
  shape.outlineWidth = place.Number(data, "outlineWidth", shape.outlineWidth, 0.0f, 0.5f);
  shape.radius = place.Number(data, "radius", shape.radius, 0.0f, 0.5f);
  shape.thickness = place.Number(data, "thickness", shape.thickness, 0.01f, 1.0f);
  shape.points = place.Integer(data, "points", shape.points, 3, 64);
  shape.innerRatio = place.Number(data, "innerRatio", shape.innerRatio, 0.05f, 1.0f);
  shape.rotation = place.Number(data, "rotation", shape.rotation);
  shape.vertices = ReadVertices(data, place);
  // Choice has a fallback, so a missing kind would otherwise pass as a rect.
  if (!data.contains("kind")) place.Fail("kind", "every shape needs a kind");
  // Fewer than three vertices enclose no area. The count matters for polygons alone; other kinds
  // may leave the list empty.
  if (shape.kind == SpriteShape::Kind::Polygon && shape.vertices.size() < 3)
    place.Fail("vertices", "a polygon needs at least 3 vertices");
  return shape;
}

SpriteLabel ReadLabel(const json& data, const DataPlace& place) {
  place.ExpectObject(data, {"text", "color", "size", "bold"});
  SpriteLabel label;
  label.text = place.Text(data, "text", label.text);
  label.color = place.Colour(data, "color", label.color);
  label.size = place.Number(data, "size", label.size, 0.05f, 1.0f);
  label.bold = place.Flag(data, "bold", label.bold);
  return label;
}

Sprite ReadSprite(const std::string& name, const json& data, const DataPlace& place) {
  place.ExpectObject(data, {"shapes", "label"});
  Sprite sprite;
  sprite.name = name;
  // The label is optional; without one the sprite keeps an empty text.
  if (data.contains("label")) sprite.label = ReadLabel(data["label"], place.Member("label"));
  const json& shapes = place.Array(data, "shapes");
  if (shapes.empty()) place.Fail("shapes", "a sprite needs at least one shape");
  for (std::size_t i = 0; i < shapes.size(); ++i)
    sprite.shapes.push_back(ReadShape(shapes[i], place.Element("shapes", i)));
  return sprite;
}
}  // namespace

SpriteLibrary::Map SpriteLibrary::Parse(const json& data, const std::string& file) {
  const DataPlace root(file);
  // These tests run in this order because looking up a missing key with [] on a const json object
  // is undefined.
  if (!data.is_object() || !data.contains("sprites") || !data["sprites"].is_object())
    root.Fail("sprites", "expected {\"sprites\": {name: sprite, ...}}");
  Map sprites;
  for (const auto& [name, sprite] : data["sprites"].items())
    sprites.emplace(name, ReadSprite(name, sprite, root.Entry("sprites", name)));
  return sprites;
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
  EnsureLoaded();
  // The map's std::less<> compares a string_view directly, so no temporary string is built. The
  // returned pointer stays good while the library lives, as the map is not changed once loaded.
  auto found = sprites_.find(name);
  return found == sprites_.end() ? nullptr : &found->second;
}

const SpriteLibrary::Map& SpriteLibrary::sprites() {
  EnsureLoaded();
  return sprites_;
}

void SpriteLibrary::EnsureLoaded() {
  if (loaded_) return;
  Assets& assets = Assets::Of(engine_);
  const json& data = assets.LoadJson(kResourcePath);
  sprites_ = Parse(data, assets.Locate(kResourcePath)->string());
  // Set last: if loading or parsing throws, the library stays unloaded and the next look-up tries
  // again.
  loaded_ = true;
}

}  // namespace engine
