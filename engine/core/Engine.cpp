/*
 * Drives a frame as a fixed sequence of lifecycle passes and registered phase handlers, and shuts
 * down once. Step does nothing after Quit, and the destructor calls Quit before it drops the
 * services. Engines nest: each remembers the one that was current before it and restores it on
 * destruction, so they must be destroyed in reverse order of creation.
 */
#include "engine/core/Engine.h"

#include <stdexcept>

#include "engine/core/Guard.h"

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine() : previous_(currentEngine) {
  currentEngine = this;
}

Engine::~Engine() {
  Quit();
  // Services go in reverse order of creation, after every component that used them.
  while (!services_.empty()) services_.pop_back();
  currentEngine = previous_;
}

Engine& Engine::Current() {
  if (!currentEngine) throw std::logic_error("no engine is running");
  return *currentEngine;
}

Engine* Engine::TryCurrent() {
  return currentEngine;
}

void Engine::AddPhaseHandler(Phase phase, PhaseHandler handler) {
  phases_[static_cast<std::size_t>(phase)].push_back(std::move(handler));
}

void Engine::RunPhase(Phase phase) {
  for (PhaseHandler& handler : phases_[static_cast<std::size_t>(phase)])
    Guard::Run(nullptr, "engine phase", handler);
}

void Engine::SetFocused(bool focused) {
  if (focused == this->focused()) return;
  clock_.SetSuspended(!focused);
  focusChanged_.Invoke(focused);
}

void Engine::Step(float realDelta) {
  if (quit_) return;
  clock_.BeginFrame(realDelta);
  lifecycle_.RunPendingStarts();
  // May run no times or several in one frame, depending on the clock; the pending starts above
  // come before the first step.
  while (clock_.NextFixedStep()) {
    lifecycle_.RunPass(Lifecycle::Pass::Fixed);
    RunPhase(Phase::FixedTweens);
    RunPhase(Phase::FixedPhysics);
  }
  clock_.EndFixedSteps();
  RunPhase(Phase::Input);
  lifecycle_.RunPass(Lifecycle::Pass::Update);
  routines_.RunPass();
  RunPhase(Phase::Animation);
  RunPhase(Phase::Tweens);
  lifecycle_.RunPass(Lifecycle::Pass::Late);
  RunPhase(Phase::LateTweens);
  // Comes after the last pass and the late tweens, which may still use the doomed objects, and
  // before the end-of-frame and render handlers.
  lifecycle_.FlushDestroyed();
  RunPhase(Phase::EndOfFrame);
  RunPhase(Phase::Render);
}

void Engine::Quit() {
  if (quit_) return;
  // Set first, so that a Quit called from a hook below returns at once.
  quit_ = true;
  quitting_ = true;
  // An index with the size read anew each time stays valid if a hook adds a root.
  for (std::size_t i = 0; i < scene_.roots().size(); ++i)
    lifecycle_.SendApplicationQuit(*scene_.roots()[i]);
  lifecycle_.FlushDestroyed();
  scene_.DestroyAll();
  RunPhase(Phase::Quit);
}

}  // namespace engine
