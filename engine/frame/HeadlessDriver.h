#pragma once

#include <functional>
#include <utility>

namespace engine {

class Engine;

// Steps an engine without a window, with a fixed real delta per frame.
class HeadlessDriver {
 public:
  explicit HeadlessDriver(Engine& engine, float frameDelta = 1.0f / 60.0f)
      : engine_(engine), frameDelta_(frameDelta) {}

  void SetFrameDelta(float seconds) { frameDelta_ = seconds; }
  float frameDelta() const { return frameDelta_; }

  void RunFrames(int count);
  // Frames until `seconds` of real time have passed.
  void RunFor(float seconds);
  // Frames until `done` holds (checked before each frame) or `limitSeconds` of real time
  // pass; true when it held.
  bool RunUntil(const std::function<bool()>& done, float limitSeconds);
  // Frames that cover `seconds`, never negative and at most INT_MAX.
  int FramesFor(float seconds) const;
  // Called after every frame the driver runs (a running commentary, say); empty for none.
  void SetFrameObserver(std::function<void()> observer) { observer_ = std::move(observer); }

 private:
  void Step();

  Engine& engine_;
  float frameDelta_;
  std::function<void()> observer_;
};

}  // namespace engine
