#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/FieldCodec.h"

namespace engine {

class PerlinNoise;

// One Perlin wave per axis: how far it swings and how many times a second it wanders.
struct NoiseChannel {
  glm::vec3 amplitude{0, 0, 0};
  glm::vec3 frequency{1, 1, 1};

  // Sum of `channels` at noise time `time`, each axis in [-sum of its amplitudes, +sum].
  // `stream` keeps the position and rotation waves of one camera apart.
  static glm::vec3 Sum(const std::vector<NoiseChannel>& channels, const PerlinNoise& noise,
                       float time, int stream);
};

// Written as {"amplitude": [x, y, z], "frequency": [x, y, z]}; a missing key keeps its default.
template <>
struct FieldCodec<NoiseChannel> {
  static void Read(NoiseChannel& value, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_object())
      ctx.Fail("expected {\"amplitude\": [..], \"frequency\": [..]}, got " + j.dump());
    for (const auto& [key, entry] : j.items()) {
      if (key == "amplitude") {
        VectorCodec<3>::Read(value.amplitude, entry, ctx);
      } else if (key == "frequency") {
        VectorCodec<3>::Read(value.frequency, entry, ctx);
      } else {
        ctx.Fail("unknown noise channel key '" + key + "' (expected amplitude, frequency)");
      }
    }
  }
  static void Copy(NoiseChannel& to, const NoiseChannel& from, const CloneMap&) { to = from; }
};

}  // namespace engine
