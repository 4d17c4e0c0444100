#include "engine/host/HostLoop.h"

#include <SDL.h>

#include "engine/audio/AudioService.h"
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
    AudioService& audio = AudioService::Of(engine);
    audio.SetSink(mixer_);
    // Made now, so that no effect costs a hitch the first time it plays.
    audio.bank().Preload();
  }
  SyncScreenSize();
}

HostLoop::~HostLoop() {
  if (mixer_)
    if (auto* audio = engine_.FindService<AudioService>()) audio->SetSink(nullptr);
}

void HostLoop::SyncScreenSize() {
  const glm::ivec2 pixels = window_.drawableSize();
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
    input_.Handle(event);
  }
}

bool HostLoop::RunFrame(float realDelta) {
  PollEvents();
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
  const double wait = 1.0 / options_.fallbackFramesPerSecond - spent;
  if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

void HostLoop::Run() {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  std::uint64_t previous = SDL_GetPerformanceCounter();
  float delta = 1.0f / 60.0f;
  while (RunFrame(delta)) {
    Pace(previous);
    const std::uint64_t now = SDL_GetPerformanceCounter();
    delta = static_cast<float>(static_cast<double>(now - previous) / frequency);
    previous = now;
  }
  engine_.Quit();
}

}  // namespace engine
