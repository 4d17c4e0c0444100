#pragma once

#include <array>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Event.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

// The frame's slots for engine services, each held by exactly one system, so that the order
// of a frame is the order of Engine::Step and never the order services were created in.
enum class Phase {
  FixedTweens,  // in each fixed step, after FixedUpdate: tweens on the fixed pass
  Physics,      // in each fixed step: the physics step, then trigger and collision callbacks
  Input,        // pointer events, gestures, clicks
  Animation,    // after Update and routines: animators, whose clip events fire here
  Tweens,       // normal tweens
  Particles,    // particle systems, after the tweens that move their emitters
  LateTweens,   // after LateUpdate
  Cameras,      // camera brains, after everything that moves what they follow
  Trails,       // trail points, on the frame's final positions
  StoreFlush,   // after deferred destruction: the store's batched write
  Quit,         // after every object is gone: the store's last save
  Count
};

// A long-lived part of the engine owned by it, created on first use.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

// One running game: the scene, the clock, the lifecycle, routines and services, and the
// order of a frame. The most recently constructed engine is the current one.
class Engine : public CurrentInstance<Engine> {
 public:
  static constexpr const char* kCurrentName = "engine";

  Engine();
  ~Engine();

  Scene& scene() { return scene_; }
  Clock& clock() { return clock_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  RoutineScheduler& routines() { return routines_; }

  template <class T>
  T& Service();
  template <class T>
  T* FindService() const;

  using PhaseHandler = std::function<void()>;
  // Gives `phase` to one system; a second claim is a programming error and throws.
  void SetPhaseHandler(Phase phase, PhaseHandler handler);

  // One frame with `realDelta` seconds of real time. The host renders the scene after it
  // returns (HostLoop::RunFrame), so the picture shows the frame's final state.
  void Step(float realDelta);
  // OnApplicationQuit to every live behaviour, then every object is destroyed.
  void Quit();
  bool quitting() const { return quitting_; }
  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Out of focus (in the background, minimised) the game is suspended: frames still run, but
  // pass no game or real time (Clock::suspended), and listeners such as the sound pause.
  // focusChanged fires only on a change, with the new value.
  void SetFocused(bool focused);
  bool focused() const { return !clock_.suspended(); }
  Event<bool>& focusChanged() { return focusChanged_; }

 private:
  void RunPhase(Phase phase);

  Clock clock_;
  RoutineScheduler routines_{clock_};
  Lifecycle lifecycle_{routines_};
  Scene scene_{*this, lifecycle_};
  std::unordered_map<std::type_index, EngineService*> serviceIndex_;
  std::vector<std::unique_ptr<EngineService>> services_;
  std::array<PhaseHandler, static_cast<std::size_t>(Phase::Count)> phases_;
  Event<bool> focusChanged_;
  bool quitting_ = false;
  bool quit_ = false;
  bool quitRequested_ = false;
};

template <class T>
T& Engine::Service() {
  if (T* existing = FindService<T>()) return *existing;
  auto service = std::make_unique<T>(*this);
  T* raw = service.get();
  services_.push_back(std::move(service));
  serviceIndex_[std::type_index(typeid(T))] = raw;
  return *raw;
}

template <class T>
T* Engine::FindService() const {
  auto found = serviceIndex_.find(std::type_index(typeid(T)));
  return found == serviceIndex_.end() ? nullptr : static_cast<T*>(found->second);
}

}  // namespace engine
