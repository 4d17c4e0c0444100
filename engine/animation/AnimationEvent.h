#pragma once

#include <string>

namespace engine {

// A call a clip makes at a point of its timeline, to the handlers registered under `name`.
struct AnimationEvent {
  float time = 0;
  std::string name;
  int nameHash = 0;
  std::string stringValue;
  float floatValue = 0;
  int intValue = 0;
};

}  // namespace engine
