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
// frames took to make.
class HostLoop {
 public:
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

  Renderer& renderer() { return renderer_; }
  const FrameStats& stats() const { return stats_; }
  // The sound device, or nullptr without sound.
  AudioMixer* mixer() const { return mixer_.get(); }

 private:
  void PollEvents();
  void SyncScreenSize();
  void Pace(std::uint64_t frameStart) const;
  void ReportStats(double now);

  Engine& engine_;
  Window& window_;
  HostLoopOptions options_;
  Renderer renderer_;
  HostInput input_;
  std::shared_ptr<AudioMixer> mixer_;
  bool closed_ = false;
  FrameStats stats_;
  FrameStats interval_;
  double lastReport_ = 0;
};

}  // namespace engine
