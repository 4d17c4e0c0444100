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

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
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
