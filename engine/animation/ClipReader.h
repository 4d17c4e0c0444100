#pragma once

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/DataPlace.h"

namespace engine {

// Builds a clip from its data:
//   {"length": 1, "curves": [{"path": "Body/Hand", "property": "localPosition",
//     "interpolation": "smooth", "keys": [{"time": 0, "value": [0, 1, 0]}, ...]}],
//    "events": [{"time": 0.5, "handler": "OnBounce", "string": "", "float": 0, "int": 0}]}
// Properties: localPosition, localEulerAngles, localScale (vec3 values) and active (true or
// false, stepped). Interpolation: linear (default), smooth or step.
class ClipReader {
 public:
  static AnimationClip Read(const nlohmann::json& data, const DataPlace& place);

 private:
  static ClipCurve ReadCurve(const nlohmann::json& data, const DataPlace& place, float length);
  static std::vector<Keyframe> ReadKeys(const nlohmann::json& data, const DataPlace& place,
                                        CurveProperty property, float length);
  static AnimationEvent ReadEvent(const nlohmann::json& data, const DataPlace& place, float length);
};

}  // namespace engine
