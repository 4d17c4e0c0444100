/*
 * Drives the engine from a window, one frame at a time: poll, step, render, swap, then wait if the
 * driver does not pace the loop. The time from one frame's start to the next becomes the delta of
 * the following step. SyncScreenSize keeps Screen and HostInput on the same drawable size, at
 * construction and on each size change.
 */
#include "engine/host/HostLoop.h"

#include <string>

#include <SDL.h>

#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/host/AudioMixer.h"
#include "engine/host/Window.h"
#include "engine/input/InputSystem.h"

namespace engine {

HostLoop::HostLoop(Engine& engine, Window& window, const HostLoopOptions& options)
    : engine_(engine), window_(window), options_(options), input_(InputSystem::Of(engine)) {
  if (options.sound) {
    mixer_ = std::make_shared<AudioMixer>();
    AudioService::Of(engine).SetSink(mixer_);
  }
  SyncScreenSize();
}

HostLoop::~HostLoop() {
  // The audio service shares the mixer, so the sink is taken out here, provided the service is
  // still found.
  if (mixer_)
    if (auto* audio = engine_.FindService<AudioService>()) audio->SetSink(nullptr);
}

void HostLoop::SyncScreenSize() {
  const glm::ivec2 pixels = window_.drawableSize();
  // Passed on even when the pixel size is unchanged, since the window's units can change alone and
  // mouse scaling needs both.
  input_.SetWindowSize(window_.size(), pixels);
  if (pixels.x != Screen::width() || pixels.y != Screen::height())
    Screen::SetSize(pixels.x, pixels.y);
}

void HostLoop::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.id()) {
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreenSize();
    }
    // Runs after the resize check, so later events in the same queue are scaled by the new size.
    input_.Handle(event);
  }
}

bool HostLoop::RunFrame(float realDelta) {
  PollEvents();
  // A close seen while polling ends the loop without another step; a quit requested during Step
  // still gets its frame drawn and is caught by the return below.
  if (closed_ || engine_.quitRequested()) return false;
  engine_.Step(realDelta);
  renderer_.Render(engine_, Screen::width(), Screen::height());
  window_.Swap();
  return !engine_.quitRequested();
}

void HostLoop::Pace(std::uint64_t frameStart) const {
  if (window_.vsync() || options_.fallbackFramesPerSecond <= 0) return;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
  // At 60 frames per second with 6 ms spent, 10.67 ms remain and the cast delays 10 ms. Rounding
  // down avoids asking for too long a sleep, and a remainder of 1 ms or less is not slept at all.
  const double wait = 1.0 / options_.fallbackFramesPerSecond - spent;
  if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

void HostLoop::Run() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const auto seconds = [frequency](std::uint64_t ticks) {
    return static_cast<double>(ticks) / frequency;
  };
  const std::uint64_t start = SDL_GetPerformanceCounter();
  std::uint64_t previous = start;
  // The first frame has no measured predecessor, so it steps by a sixtieth of a second.
  float delta = 1.0f / 60.0f;
  while (RunFrame(delta)) {
    // The time to make the frame, without the wait for the next one.
    const double made = seconds(SDL_GetPerformanceCounter() - previous);
    stats_.Record(made);
    interval_.Record(made);
    Pace(previous);
    // One reading ends this frame and starts the next, so the deltas include work and wait and
    // lose no time between frames.
    const std::uint64_t now = SDL_GetPerformanceCounter();
    delta = static_cast<float>(seconds(now - previous));
    previous = now;
    ReportStats(seconds(now - start));
  }
  engine_.Quit();
  Log::Info("frame times: " + stats_.Summary());
}

void HostLoop::ReportStats(double now) {
  if (options_.statsInterval <= 0 || now - lastReport_ < options_.statsInterval) return;
  // Adding 0.5 before the cast rounds to the nearest second: 5.6 is logged as 6.
  Log::Info("frame times, last " + std::to_string(static_cast<int>(now - lastReport_ + 0.5)) +
            " s: " + interval_.Summary());
  interval_.Reset();
  lastReport_ = now;
}

}  // namespace engine
