#pragma once

#include <cstdint>

#include "engine/core/CurrentInstance.h"

namespace engine {

// Game and real time of the frame loop. The game's step (scaled and unscaled delta) is capped
// at kMaxDelta per frame; real time (unscaledTime) advances by the whole real delta. Changes
// to the time scale and the fixed step are requests that take effect at the next frame.
class Clock : public CurrentInstance<Clock> {
 public:
  static constexpr const char* kCurrentName = "clock";
  static constexpr float kMaxDelta = 1.0f / 3.0f;

  void BeginFrame(float realDelta);
  // Advances to the next fixed step of this frame, if the scaled time holds one.
  bool NextFixedStep();
  void EndFixedSteps() { inFixedStep_ = false; }

  // The game's requested scale; while paused (an advert shows) time stands still and the
  // latest request applies again once the pause ends.
  float timeScale() const { return requestedTimeScale_; }
  void SetTimeScale(float scale);
  bool paused() const { return paused_; }
  void SetPaused(bool paused) { paused_ = paused; }
  // Suspended (the game is in the background), a frame passes no time at all: neither game
  // nor real time moves, so no wait, tween, fixed step or advert countdown advances.
  bool suspended() const { return suspended_; }
  void SetSuspended(bool suspended) { suspended_ = suspended; }
  float fixedDeltaTime() const { return requestedFixedDelta_; }
  void SetFixedDeltaTime(float step);

  float deltaTime() const { return inFixedStep_ ? fixedDelta_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double frameTime() const { return time_; }
  // Real time since the start, uncapped.
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  float activeFixedDeltaTime() const { return fixedDelta_; }
  std::int64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  float requestedTimeScale_ = 1;
  float requestedFixedDelta_ = 0.02f;
  float timeScale_ = 1;
  float fixedDelta_ = 0.02f;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  double accumulator_ = 0;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
  bool paused_ = false;
  bool suspended_ = false;
};

}  // namespace engine
