/*
 * Forwards each call to the current Clock, looked up anew every time, so nothing is cached here.
 */
#include "engine/time/Time.h"

#include "engine/time/Clock.h"

namespace engine {

float Time::deltaTime() {
  return Clock::Current().deltaTime();
}
float Time::unscaledDeltaTime() {
  return Clock::Current().unscaledDeltaTime();
}
// Narrowing from double loses precision as time grows: from 131072 s on, neighbouring floats are
// 1/64 s apart.
float Time::time() {
  return static_cast<float>(Clock::Current().time());
}
float Time::unscaledTime() {
  return static_cast<float>(Clock::Current().unscaledTime());
}
float Time::fixedDeltaTime() {
  return Clock::Current().fixedDeltaTime();
}
void Time::SetFixedDeltaTime(float step) {
  Clock::Current().SetFixedDeltaTime(step);
}
float Time::timeScale() {
  return Clock::Current().timeScale();
}
void Time::SetTimeScale(float scale) {
  Clock::Current().SetTimeScale(scale);
}
std::int64_t Time::frameCount() {
  return Clock::Current().frameCount();
}

}  // namespace engine
