#pragma once

#include <array>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineScheduler.h"

namespace engine {

// Slots of the frame where engine services (tweens, physics, input, animators, the store,
// the renderer) plug in, in the order they run.
enum class Phase {
  FixedTweens,   // in each fixed step, after FixedUpdate
  FixedPhysics,  // in each fixed step: the physics step and its callbacks
  Input,         // pointer events, gestures, clicks
  Animation,     // after Update and routines
  Tweens,        // normal tweens
  LateTweens,    // after LateUpdate
  EndOfFrame,    // after deferred destruction (the store's batched write)
  Render,        // host only
  Quit,          // after every object is gone (the store's last save)
  Count
};

// A long-lived part of the engine owned by it, created on first use.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

// One running game: the scene, the clock, the lifecycle, routines and services. The most
// recently constructed engine is the current one that static helpers (Time, Destroy) use.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  Scene& scene() { return scene_; }
  Clock& clock() { return clock_; }
  Lifecycle& lifecycle() { return lifecycle_; }
  RoutineScheduler& routines() { return routines_; }

  template <class T>
  T& Service();
  template <class T>
  T* FindService() const;

  using PhaseHandler = std::function<void()>;
  void AddPhaseHandler(Phase phase, PhaseHandler handler);

  // One frame with `realDelta` seconds of real time.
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

  Engine* previous_ = nullptr;
  Clock clock_;
  RoutineScheduler routines_{clock_};
  Lifecycle lifecycle_{routines_};
  Scene scene_{*this};
  std::unordered_map<std::type_index, EngineService*> serviceIndex_;
  std::vector<std::unique_ptr<EngineService>> services_;
  std::array<std::vector<PhaseHandler>, static_cast<std::size_t>(Phase::Count)> phases_;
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
