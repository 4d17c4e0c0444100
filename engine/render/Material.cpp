/*
 * Reads a material key by key through the codecs of its field types. Keys that are absent leave
 * the value's current settings alone, while a non-object or an unknown key is reported as a
 * failure.
 */
#include "engine/render/Material.h"

namespace engine {

void FieldCodec<Material>::Read(Material& value, const nlohmann::json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.Fail("expected a material object, got " + j.dump());
  for (const auto& [key, field] : j.items()) {
    if (key == "color") {
      FieldCodec<glm::vec4>::Read(value.color, field, ctx);
    } else if (key == "textureOffset") {
      FieldCodec<glm::vec2>::Read(value.textureOffset, field, ctx);
    } else if (key == "emission") {
      FieldCodec<glm::vec4>::Read(value.emission, field, ctx);
    } else {
      ctx.Fail("unknown material key '" + key + "' (expected color, textureOffset, emission)");
    }
  }
}

}  // namespace engine
