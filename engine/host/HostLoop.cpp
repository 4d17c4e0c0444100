/*
 * Drives an engine from a window's event queue and the real clock. Run repeats RunMeasuredFrame,
 * which times RunFrame and feeds the statistics, then waits in Pace and measures the delta for the
 * next frame. Window events only set flags here: closed_ ends the loop at the next check, while
 * hasFocus_ and minimised_ together decide the engine's focus. The engine's own quit request ends
 * the loop the same way.
 */
#include "engine/host/HostLoop.h"

#include <string>

#include <SDL.h>

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/frame/Engine.h"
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
  // Report times count from here, so setting up the sound is not part of the first interval.
  start_ = SDL_GetPerformanceCounter();
}

HostLoop::~HostLoop() {
  // FindService looks the service up without creating it, so teardown never starts one just to
  // clear its sink.
  if (mixer_)
    if (auto* audio = engine_.FindService<AudioService>()) audio->SetSink(nullptr);
}

void HostLoop::SyncScreenSize() {
  const glm::ivec2 pixels = window_.drawableSize();
  // Input needs both sizes because mouse events come in window units and the engine works in
  // pixels.
  input_.SetWindowSize(window_.size(), pixels);
  if (pixels.x != Screen::width() || pixels.y != Screen::height())
    Screen::SetSize(pixels.x, pixels.y);
}

void HostLoop::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closed_ = true;
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == window_.id())
      OnWindowEvent(event.window.event);
    input_.Handle(event);
  }
}

void HostLoop::OnWindowEvent(std::uint8_t kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_CLOSE:
      closed_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      SyncScreenSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      hasFocus_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      hasFocus_ = true;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:  // a page's tab in the background, a locked phone
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      minimised_ = false;
      break;
    default:
      return;
  }
  // Both conditions must hold: a minimised window that gains focus stays suspended until it is
  // shown or restored. Events that change neither flag pass the same value again, and focusChanged
  // does not fire for that.
  engine_.SetFocused(hasFocus_ && !minimised_);
}

bool HostLoop::RunFrame(float realDelta) {
  PollEvents();
  // Leaves before stepping, so a closed window gets no further frame. A quit requested during Step
  // still has its frame drawn, and the return below reports it.
  if (closed_ || engine_.quitRequested()) return false;
  engine_.Step(realDelta);
  renderer_.Render(engine_, Screen::width(), Screen::height());
  window_.Swap();
  return !engine_.quitRequested();
}

void HostLoop::Pace(std::uint64_t frameStart) const {
  // In the background the game stands still: a few frames a second keep the window alive.
  const bool background = !engine_.focused();
  const double rate = background ? kBackgroundFramesPerSecond : options_.fallbackFramesPerSecond;
  // With vsync the swap already holds the rate, except in the background, where the lower rate
  // applies regardless. A fallback rate of 0 or less turns waiting off in the foreground.
  if ((window_.vsync() && !background) || rate <= 0) return;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
  // At 60 frames a second with 4 ms spent, 16.7 - 4 leaves 12.7 ms, cut to a 12 ms delay. Once the
  // frame has overrun its share the result is negative and there is no wait.
  const double wait = 1.0 / rate - spent;
  if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

double HostLoop::SecondsSince(std::uint64_t ticks) const {
  return static_cast<double>(SDL_GetPerformanceCounter() - ticks) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool HostLoop::RunMeasuredFrame(float realDelta) {
  const std::uint64_t begin = SDL_GetPerformanceCounter();
  const bool open = RunFrame(realDelta);
  // The time to make the frame, without the wait for the next one.
  const double made = SecondsSince(begin);
  // stats_ covers the whole run for LogSummary; interval_ is emptied after each report.
  stats_.Record(made);
  interval_.Record(made);
  ReportStats(SecondsSince(start_));
  return open;
}

void HostLoop::LogSummary() const {
  Log::Info("frame times: " + stats_.Summary());
}

void HostLoop::Run() {
  std::uint64_t previous = SDL_GetPerformanceCounter();
  // The first frame has no predecessor to measure, so it assumes a sixtieth of a second.
  float delta = 1.0f / 60.0f;
  while (RunMeasuredFrame(delta)) {
    Pace(previous);
    // Measured after Pace, so the delta includes the wait as well as the work.
    delta = static_cast<float>(SecondsSince(previous));
    previous = SDL_GetPerformanceCounter();
  }
  engine_.Quit();
  LogSummary();
}

void HostLoop::ReportStats(double now) {
  // With an interval of 5, a frame ending at 5.02 s logs "last 5 s", and the next line is due from
  // 10.02 s on.
  if (options_.statsInterval <= 0 || now - lastReport_ < options_.statsInterval) return;
  Log::Info("frame times, last " + std::to_string(static_cast<int>(now - lastReport_ + 0.5)) +
            " s: " + interval_.Summary());
  interval_.Reset();
  lastReport_ = now;
}

}  // namespace engine
