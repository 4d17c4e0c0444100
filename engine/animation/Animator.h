#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/AnimationEventHandlers.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/CurveBindings.h"
#include "engine/animation/NameHash.h"
#include "engine/animation/OnceLog.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

namespace engine {

template <class T>
class TypeBuilder;

// Normal follows game time (slow motion slows it); UnscaledTime follows real time.
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// AlwaysAnimate poses the figure every frame. CullUpdateTransforms, while the figure's bounds
// are out of the camera's view, only keeps its time, transitions, events and active curves,
// and poses it again as soon as the camera sees it (in the frame it does, before drawing): for
// figures whose pose nothing but the picture reads.
enum class AnimatorCullingMode { AlwaysAnimate, CullUpdateTransforms };

class ViewService;

// Runs a controller on its object: parameters steer the transitions between states, the
// current state's clip moves child objects and calls event handlers registered here. The
// animation system steps it each frame after the routines while it is enabled.
class Animator : public Component {
  ENGINE_COMPONENT(Animator, Component);

 public:
  using EventHandler = AnimationEventHandlers::Handler;
  using HandlerToken = AnimationEventHandlers::Token;

  std::string controller;  // resource path, e.g. "Controllers/Player"
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
  float speed = 1;
  AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
  // The figure's bounds for culling: a ball about a point of its own object's space.
  glm::vec3 cullingCentre{0, 1, 0};
  float cullingRadius = 1.5f;

  static void Reflect(TypeBuilder<Animator>& type);
  static constexpr int StringToHash(std::string_view name) { return NameHash(name); }

  // Parameters by name or by StringToHash; an unknown one is ignored (and reads as zero).
  void SetTrigger(std::string_view name) {
    Set(StringToHash(name), name, Kind::Trigger, &V::flag, true);
  }
  void SetTrigger(int hash) { Set(hash, {}, Kind::Trigger, &V::flag, true); }
  void ResetTrigger(std::string_view name) {
    Set(StringToHash(name), name, Kind::Trigger, &V::flag, false);
  }
  void ResetTrigger(int hash) { Set(hash, {}, Kind::Trigger, &V::flag, false); }
  // Triggers read as bools too: set until a transition takes them.
  void SetBool(std::string_view name, bool value) {
    Set(StringToHash(name), name, Kind::Bool, &V::flag, value);
  }
  void SetBool(int hash, bool value) { Set(hash, {}, Kind::Bool, &V::flag, value); }
  bool GetBool(std::string_view name) {
    return Get(StringToHash(name), name, Kind::Bool, &V::flag);
  }
  bool GetBool(int hash) { return Get(hash, {}, Kind::Bool, &V::flag); }
  void SetInteger(std::string_view name, int value) {
    Set(StringToHash(name), name, Kind::Int, &V::integer, value);
  }
  void SetInteger(int hash, int value) { Set(hash, {}, Kind::Int, &V::integer, value); }
  int GetInteger(std::string_view name) {
    return Get(StringToHash(name), name, Kind::Int, &V::integer);
  }
  int GetInteger(int hash) { return Get(hash, {}, Kind::Int, &V::integer); }
  void SetFloat(std::string_view name, float value) {
    Set(StringToHash(name), name, Kind::Float, &V::number, value);
  }
  void SetFloat(int hash, float value) { Set(hash, {}, Kind::Float, &V::number, value); }
  float GetFloat(std::string_view name) {
    return Get(StringToHash(name), name, Kind::Float, &V::number);
  }
  float GetFloat(int hash) { return Get(hash, {}, Kind::Float, &V::number); }

  // Reloads the controller, finds the animated children again, resets every parameter to its
  // default and enters the default state.
  void Rebind();
  // Loads the controller on first use; false without one. A new path takes effect when the
  // animator is next enabled or rebound, so that no frame compares paths. Called ahead of
  // play, it keeps the binding's allocations out of the first parameter set.
  bool EnsureBound();
  // Reads the controller into the library now, so that its first use in play reads no file;
  // bad data is reported when the animator binds. Done when it is enabled.
  void PreloadController();

  // "" until the controller is loaded, or without one.
  const std::string& currentStateName() const;
  // Fraction of the current state's clip played; loops count whole (2.5: halfway through the
  // third pass). A state without a clip reads as finished (1).
  float normalizedTime() const;

  // `handler` runs for every event of that name in this animator's clips.
  HandlerToken AddEventHandler(std::string_view name, EventHandler handler);
  void RemoveEventHandler(HandlerToken token) { handlers_.Remove(token); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;

  // One frame of `deltaTime` seconds (game or real time, as the update mode says).
  void Step(float deltaTime);
  // After the camera moved, for a figure left unposed out of sight that it now sees.
  void PoseIfSeen();

  using Kind = AnimatorParameterKind;
  using V = AnimatorValue;
  template <class M>
  void Set(int hash, std::string_view name, Kind kind, M V::*member, M value) {
    V* slot = Parameter(hash, name, kind);
    if (!slot) return;
    slot->*member = value;
    transitionsSettled_ = false;
  }
  template <class M>
  M Get(int hash, std::string_view name, Kind kind, M V::*member) {
    const V* slot = Parameter(hash, name, kind);
    return slot ? slot->*member : M{};
  }
  // The parameter's value when it exists and suits `kind`; otherwise logged once, nullptr.
  AnimatorValue* Parameter(int hash, std::string_view name, AnimatorParameterKind kind);

  void Bind();
  const AnimatorController* LoadController();
  std::string Describe() const;

  const AnimatorState& currentState() const;
  // Any-state transitions first, then the current state's; at most one per step. Skipped
  // while none can have become ready: no parameter set and no state entered since they were
  // last tried, and none waits for an exit time.
  bool TakeTransition();
  bool HasTimedTransition() const;
  bool TakeFirst(const std::vector<AnimatorTransition>& transitions, bool fromAny);
  void ConsumeTriggers(const AnimatorTransition& transition);
  bool Ready(const AnimatorTransition& transition) const;
  void Enter(int state);
  // Writes the current state's clip at the current time, or only its active curves while the
  // figure is culled.
  void Pose(const AnimationClip& clip);
  bool Seen() const;
  void AdvanceOnce(const AnimationClip& clip, float step);
  void AdvanceLooping(const AnimationClip& clip, float step);
  // Fires the events in the range; false when a handler switched the state or stopped the
  // animator, so the rest of this step is dropped.
  bool FireEvents(const AnimationClip& clip, float from, float to, bool includeEnd);

  const AnimatorController* controller_ = nullptr;
  std::string boundPath_;
  bool bound_ = false;
  std::vector<AnimatorValue> values_;
  std::vector<CurveBindings> bindings_;  // per state
  int state_ = 0;
  float time_ = 0;             // seconds into the current pass of the clip
  int loops_ = 0;              // passes completed
  std::uint32_t entries_ = 0;  // counts state entries, so a handler's switch is noticed
  bool transitionsSettled_ = false;
  bool timedTransitions_ = false;  // from the current state or any state
  AnimationEventHandlers handlers_;
  OnceLog log_;
  const ViewService* view_ = nullptr;  // while enabled
  bool unposed_ = false;               // culled since it was last posed
  int systemSlot_ = -1;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatorUpdateMode, "Normal", "UnscaledTime");
ENGINE_ENUM_NAMES(engine::AnimatorCullingMode, "AlwaysAnimate", "CullUpdateTransforms");
