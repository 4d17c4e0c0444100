#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Lifecycle;
struct ComponentType;
class ComponentRegistry;

// Every component class names itself and the one base its Component part comes from (with
// several bases, the one that leads to Component): GetComponent<Base> finds the derived
// class through this chain, the same on every compiler and standard library.
#define ENGINE_COMPONENT(Class, ...)                  \
  friend class ::engine::ComponentRegistry;           \
  using EngineComponentSelf [[maybe_unused]] = Class; \
  using EngineComponentBase [[maybe_unused]] = __VA_ARGS__

// Which per-frame hooks a class overrides; classes without one cost nothing per frame.
enum HookBits : std::uint8_t {
  kHookFixedUpdate = 1,
  kHookUpdate = 2,
  kHookLateUpdate = 4,
};

// A part of a game object. Lifecycle hooks are public virtuals so that the engine can tell,
// from the type alone, which per-frame hooks a class uses (see HookMaskOf).
class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& tag) const;

  // Components that cannot be switched off (transforms) ignore this.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, awake and on an object active in the hierarchy.
  bool isActiveAndEnabled() const { return enabledActive_; }
  bool awoken() const { return awoken_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Hooks. The lifecycle calls each inside Guard::Run: an exception is logged with the object
  // and the hook, and the others still run. In every hook `Destroy` is deferred to the end of
  // the frame, and `Instantiate` wakes an active copy before it returns.

  /// Once, when the object is first active in the hierarchy: inside the scene load (after every
  /// object of it is in place), inside `Instantiate` or `AddComponent` on an active object, or
  /// inside the `SetActive(true)` that first shows it; not in a frame phase. A disabled
  /// component is woken too. Each component's `Awake` is followed at once by its `OnEnable`.
  /// It may find other objects, instantiate and destroy; hiding its own object stops the rest
  /// of the activation.
  virtual void Awake() {}
  /// Right after `Awake`, and whenever the component becomes enabled on an object active in
  /// the hierarchy, inside the call that caused it (`SetActive`, `SetEnabled`, a load). The
  /// component is in the per-frame lists from here on.
  virtual void OnEnable() {}
  /// Once, before the first `FixedUpdate`, `Update` or `LateUpdate` pass after it was enabled
  /// (at the latest at the start of the next frame), so an object instantiated in `Update`
  /// starts before that frame's `LateUpdate`; at a scene load every `Awake` and `OnEnable` comes
  /// first. It waits while the component is disabled and is skipped if the object goes first.
  virtual void Start() {}
  /// In every fixed step of the frame (none while the time scale is 0), before fixed tweens
  /// and the physics step; `Time::deltaTime` is the fixed step. Components enabled during the
  /// pass join the next one. Only for classes that override it, enabled and active.
  virtual void FixedUpdate() {}
  /// Once a frame, after the fixed steps and input and before routines, animators and tweens.
  /// Only for classes that override it, enabled and active.
  virtual void Update() {}
  /// Once a frame, after `Update`, routines, animators, tweens and particles, and before late
  /// tweens, cameras and deferred destruction. Only for classes that override it.
  virtual void LateUpdate() {}
  /// When the component stops being enabled on an active object: `SetEnabled(false)`, its
  /// object or a parent deactivated (whose routines stop first), or destruction and quitting
  /// just before `OnDestroy`; inside the call that caused it.
  virtual void OnDisable() {}
  /// When the component or its object is destroyed: at the end of the frame after late tweens
  /// and cameras (before the store's flush), or when the engine quits. Only if `Awake` ran;
  /// its routines are already gone. Objects it destroys go in the same end of frame; the
  /// object itself is freed after the hook returns, so keep no pointer to it.
  virtual void OnDestroy() {}
  /// When the engine quits, to every woken component of every live object, before any
  /// `OnDisable` or `OnDestroy` of the quit. Save here; nothing runs a frame after it.
  virtual void OnApplicationQuit() {}

  // The registered type name ("Rigidbody", "Game"), for logs and cloning.
  const std::string& typeName() const;
  const ComponentType& type() const { return *type_; }

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class ComponentRegistry;
  friend class RoutineScheduler;

  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::uint8_t hookMask_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool enabledActive_ = false;
  bool destroyQueued_ = false;
  std::int32_t listSlot_[3] = {-1, -1, -1};
  std::uint32_t routineCount_ = 0;
};

template <class T>
constexpr std::uint8_t HookMaskOf() {
  std::uint8_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
    mask |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
    mask |= kHookLateUpdate;
  return mask;
}

}  // namespace engine
