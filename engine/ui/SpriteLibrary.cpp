#include "engine/ui/SpriteLibrary.h"

#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/LoadContext.h"

namespace engine {
namespace {
using nlohmann::json;

template <class Owner>
using FieldReader = std::function<void(Owner&, const json&, LoadContext&)>;
template <class Owner>
using FieldTable = std::map<std::string, FieldReader<Owner>, std::less<>>;

template <class Owner, class V>
FieldReader<Owner> Plain(V Owner::*member) {
  return [member](Owner& owner, const json& j, LoadContext& ctx) {
    FieldCodec<V>::Read(owner.*member, j, ctx);
  };
}

template <class Owner, class V>
FieldReader<Owner> Bounded(V Owner::*member, V low, V high) {
  return [member, low, high](Owner& owner, const json& j, LoadContext& ctx) {
    FieldCodec<V>::Read(owner.*member, j, ctx);
    if (owner.*member < low || owner.*member > high) {
      std::ostringstream message;
      message << "must be from " << low << " to " << high << ", got " << j.dump();
      ctx.Fail(message.str());
    }
  };
}

// [x, y, width, height] in fractions of the image.
void ReadBox(SpriteShape& shape, const json& j, LoadContext& ctx) {
  if (!j.is_array()) ctx.Fail("expected [x, y, width, height], got " + j.dump());
  glm::vec4 box{};
  FieldCodec<glm::vec4>::Read(box, j, ctx);
  if (box.z <= 0.0f || box.w <= 0.0f) ctx.Fail("width and height must be positive");
  shape.box = {{box.x, box.y}, {box.x + box.z, box.y + box.w}};
}

const FieldTable<SpriteShape>& ShapeFields() {
  static const FieldTable<SpriteShape> fields = {
      {"kind", Plain(&SpriteShape::kind)},
      {"box", ReadBox},
      {"fill", Plain(&SpriteShape::fill)},
      {"outline", Plain(&SpriteShape::outline)},
      {"outlineWidth", Bounded(&SpriteShape::outlineWidth, 0.0f, 0.5f)},
      {"radius", Bounded(&SpriteShape::radius, 0.0f, 0.5f)},
      {"thickness", Bounded(&SpriteShape::thickness, 0.01f, 1.0f)},
      {"points", Bounded(&SpriteShape::points, 3, 64)},
      {"innerRatio", Bounded(&SpriteShape::innerRatio, 0.05f, 1.0f)},
      {"rotation", Plain(&SpriteShape::rotation)},
      {"vertices", Plain(&SpriteShape::vertices)},
  };
  return fields;
}

const FieldTable<SpriteLabel>& LabelFields() {
  static const FieldTable<SpriteLabel> fields = {
      {"text", Plain(&SpriteLabel::text)},
      {"color", Plain(&SpriteLabel::color)},
      {"size", Bounded(&SpriteLabel::size, 0.05f, 1.0f)},
      {"bold", Plain(&SpriteLabel::bold)},
  };
  return fields;
}

// Reads every key of `data` through `fields`; `where` is the field path for errors.
template <class Owner>
void ReadFields(Owner& owner, const json& data, const FieldTable<Owner>& fields,
                const std::string& where, LoadContext& ctx) {
  ctx.SetField(where);
  if (!data.is_object()) ctx.Fail("expected an object, got " + data.dump());
  for (const auto& [key, value] : data.items()) {
    ctx.SetField(where + "." + key);
    auto field = fields.find(key);
    if (field == fields.end()) ctx.Fail("unknown key");
    field->second(owner, value, ctx);
  }
}

SpriteShape ReadShape(const json& data, const std::string& where, LoadContext& ctx) {
  SpriteShape shape;
  ReadFields(shape, data, ShapeFields(), where, ctx);
  ctx.SetField(where + ".kind");
  if (!data.contains("kind")) ctx.Fail("every shape needs a kind");
  ctx.SetField(where + ".vertices");
  if (shape.kind == SpriteShape::Kind::Polygon && shape.vertices.size() < 3)
    ctx.Fail("a polygon needs at least 3 vertices");
  return shape;
}

Sprite ReadSprite(const std::string& name, const json& data, LoadContext& ctx) {
  ctx.SetObjectPath(name);
  ctx.SetField("");
  if (!data.is_object()) ctx.Fail("expected a sprite object, got " + data.dump());
  Sprite sprite;
  sprite.name = name;
  for (const auto& [key, value] : data.items()) {
    ctx.SetField(key);
    if (key == "label") {
      ReadFields(sprite.label, value, LabelFields(), "label", ctx);
    } else if (key == "shapes") {
      if (!value.is_array() || value.empty()) ctx.Fail("expected a non-empty array of shapes");
      for (std::size_t i = 0; i < value.size(); ++i)
        sprite.shapes.push_back(ReadShape(value[i], "shapes[" + std::to_string(i) + "]", ctx));
    } else {
      ctx.Fail("unknown key");
    }
  }
  ctx.SetField("shapes");
  if (sprite.shapes.empty()) ctx.Fail("a sprite needs at least one shape");
  return sprite;
}
}  // namespace

SpriteLibrary::Map SpriteLibrary::Parse(const json& data, const std::string& file) {
  LoadContext ctx(file, nullptr);
  ctx.SetField("sprites");
  if (!data.is_object() || !data.contains("sprites") || !data["sprites"].is_object())
    ctx.Fail("expected {\"sprites\": {name: sprite, ...}}");
  Map sprites;
  for (const auto& [name, sprite] : data["sprites"].items())
    sprites.emplace(name, ReadSprite(name, sprite, ctx));
  return sprites;
}

const Sprite* SpriteLibrary::Find(std::string_view name) {
  EnsureLoaded();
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
  loaded_ = true;
}

}  // namespace engine
