#pragma once

#include <cstdint>
#include <memory>

#include "engine/host/FrameStats.h"
#include "engine/host/HostInput.h"
#include "engine/host/Renderer.h"

namespace engine {

class AudioMixer;
class Engine;
class Window;

struct HostLoopOptions {
  bool sound = true;  // false: effects stay with the engine's recorder
  // Frame rate the loop holds itself to when the driver gives no vsync.
  float fallbackFramesPerSecond = 60;
  // Seconds between frame-time lines in the log; 0: only the line when the loop ends.
  double statsInterval = 0;
};

// Plays an engine in a window: each frame it takes the window's events, steps the engine
// by the real time that passed, draws and swaps. Closing the window or Engine::RequestQuit
// ends it with Engine::Quit, so quit hooks run and the store is saved, and logs how long the
// frames took to make. A window that loses the keyboard focus or is minimised takes the
// engine's focus with it (Engine::SetFocused) until it is back.
class HostLoop {
 public:
  static constexpr double kBackgroundFramesPerSecond = 10;

  // With sound it opens the device and synthesises the sound bank; bad recipe data is an
  // AssetError.
  HostLoop(Engine& engine, Window& window, const HostLoopOptions& options = {});
  ~HostLoop();
  HostLoop(const HostLoop&) = delete;
  HostLoop& operator=(const HostLoop&) = delete;

  // Runs until the window closes or the engine asks to quit.
  void Run();
  // One frame of `realDelta` seconds; false once the loop should end.
  bool RunFrame(float realDelta);
  // A frame as Run makes it, for a caller that paces frames itself (the watched bot): its time
  // joins the statistics, and their line every statsInterval.
  bool RunMeasuredFrame(float realDelta);
  // The line Run logs when it ends: every frame's statistics.
  void LogSummary() const;

  Renderer& renderer() { return renderer_; }
  const FrameStats& stats() const { return stats_; }
  // The sound device, or nullptr without sound.
  AudioMixer* mixer() const { return mixer_.get(); }

 private:
  void PollEvents();
  void OnWindowEvent(std::uint8_t kind);
  void SyncScreenSize();
  void Pace(std::uint64_t frameStart) const;
  void ReportStats(double now);
  double SecondsSince(std::uint64_t ticks) const;

  Engine& engine_;
  Window& window_;
  HostLoopOptions options_;
  Renderer renderer_;
  HostInput input_;
  std::shared_ptr<AudioMixer> mixer_;
  bool closed_ = false;
  bool hasFocus_ = true;
  bool minimised_ = false;
  FrameStats stats_;
  FrameStats interval_;
  double lastReport_ = 0;
  std::uint64_t start_ = 0;
};

}  // namespace engine
