#pragma once

#include <cstdint>

namespace engine {

// Read and set the current engine's clock from anywhere in game code.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::int64_t frameCount();
};

}  // namespace engine
