/*
 * Runs the engine frame by frame: Step advances the clock, then calls the lifecycle passes, the
 * routines and the registered phase handlers in a fixed order. A phase has at most one handler and
 * is skipped without one. Quit tears the scene down once, and after it Step does nothing.
 */
#include "engine/frame/Engine.h"

#include <stdexcept>
#include <string>

#include "engine/core/Guard.h"

namespace engine {

Engine::Engine() = default;

Engine::~Engine() {
  Quit();
  // Services go in reverse order of creation, after every component that used them.
  while (!services_.empty()) services_.pop_back();
}

void Engine::SetPhaseHandler(Phase phase, PhaseHandler handler) {
  PhaseHandler& slot = phases_[static_cast<std::size_t>(phase)];
  if (slot)
    throw std::logic_error("frame phase " + std::to_string(static_cast<int>(phase)) +
                           " already has a system");
  slot = std::move(handler);
}

void Engine::RunPhase(Phase phase) {
  PhaseHandler& handler = phases_[static_cast<std::size_t>(phase)];
  if (handler) Guard::Run(nullptr, "engine phase", handler);
}

void Engine::SetFocused(bool focused) {
  if (focused == this->focused()) return;
  // The clock is switched before listeners hear of the change, so they see it already suspended or
  // resumed.
  clock_.SetSuspended(!focused);
  focusChanged_.Invoke(focused);
}

void Engine::Step(float realDelta) {
  if (quit_) return;
  clock_.BeginFrame(realDelta);
  lifecycle_.RunPendingStarts();
  // Runs as often as the clock grants a step, possibly not at all in a frame. Physics comes last,
  // after the fixed pass and its tweens have made their changes.
  while (clock_.NextFixedStep()) {
    lifecycle_.RunPass(Lifecycle::Pass::Fixed);
    RunPhase(Phase::FixedTweens);
    RunPhase(Phase::Physics);
  }
  clock_.EndFixedSteps();
  RunPhase(Phase::Input);
  lifecycle_.RunPass(Lifecycle::Pass::Update);
  routines_.RunPass();
  RunPhase(Phase::Animation);
  RunPhase(Phase::Tweens);
  RunPhase(Phase::Particles);
  lifecycle_.RunPass(Lifecycle::Pass::Late);
  RunPhase(Phase::LateTweens);
  RunPhase(Phase::Cameras);
  RunPhase(Phase::Trails);
  lifecycle_.FlushDestroyed();
  RunPhase(Phase::StoreFlush);
}

void Engine::Quit() {
  if (quit_) return;
  // Set before any hook runs, so a Step or Quit called from one returns at once; the destructor's
  // call also does nothing after an explicit Quit.
  quit_ = true;
  quitting_ = true;
  // Goes by index and reads the size each turn, since a quit hook that adds roots could invalidate
  // iterators.
  for (std::size_t i = 0; i < scene_.roots().size(); ++i)
    lifecycle_.SendApplicationQuit(*scene_.roots()[i]);
  lifecycle_.FlushDestroyed();
  scene_.DestroyAll();
  // Runs last, when the scene has no roots left.
  RunPhase(Phase::Quit);
}

}  // namespace engine
