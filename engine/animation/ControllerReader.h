#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimatorController.h"
#include "engine/assets/DataPlace.h"

namespace engine {

// Builds a controller from its data:
//   {"parameters": [{"name": "Shoot", "kind": "trigger"}, {"name": "Lives", "kind": "int",
//     "default": 3}],
//    "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "Clips/Idle", "speed": 1, "loop": true}],
//    "transitions": [{"from": "Any", "to": "Shoot", "conditions": [{"parameter": "Shoot"}]},
//                    {"from": "Shoot", "to": "Idle", "exitTime": 1, "duration": 0.1}]}
// Kinds: trigger, bool, int, float. A clip is a resource path or an inline clip. Conditions:
// a trigger alone; bool "equals"; int "equals", "greater" or "less"; float "greater" or
// "less". The default state is the first one unless named.
class ControllerReader {
 public:
  // The clip at a resource path, or nullptr when there is none.
  using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string&)>;

  static AnimatorController Read(const nlohmann::json& data, const DataPlace& place,
                                 const ClipSource& clips);

 private:
  static AnimatorParameter ReadParameter(const nlohmann::json& data, const DataPlace& place);
  static AnimatorState ReadState(const nlohmann::json& data, const DataPlace& place,
                                 const ClipSource& clips);
  static void ReadTransition(const nlohmann::json& data, const DataPlace& place,
                             AnimatorController& controller);
  static AnimatorCondition ReadCondition(const nlohmann::json& data, const DataPlace& place,
                                         const AnimatorController& controller);
  static int StateIndex(const nlohmann::json& data, const DataPlace& place, std::string_view field,
                        const AnimatorController& controller);
};

}  // namespace engine
