#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace engine {

float Time::deltaTime() {
  return Engine::Current().clock().deltaTime();
}
float Time::unscaledDeltaTime() {
  return Engine::Current().clock().unscaledDeltaTime();
}
float Time::time() {
  return static_cast<float>(Engine::Current().clock().time());
}
float Time::unscaledTime() {
  return static_cast<float>(Engine::Current().clock().unscaledTime());
}
float Time::fixedDeltaTime() {
  return Engine::Current().clock().fixedDeltaTime();
}
void Time::SetFixedDeltaTime(float step) {
  Engine::Current().clock().SetFixedDeltaTime(step);
}
float Time::timeScale() {
  return Engine::Current().clock().timeScale();
}
void Time::SetTimeScale(float scale) {
  Engine::Current().clock().SetTimeScale(scale);
}
std::int64_t Time::frameCount() {
  return Engine::Current().clock().frameCount();
}

}  // namespace engine
