#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"

namespace engine {

class Collider;
struct Collision;

// A scripted component: routines, and the physics callbacks of its object's colliders.
class Behaviour : public Component {
  ENGINE_COMPONENT(Behaviour, Component);

 public:
  using RoutineId = RoutineRunner::Id;

  // Runs `routine` now up to its first wait, then on, owned by this behaviour. On an
  // inactive object nothing of it runs (it could never resume) and the refusal is logged.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Physics callbacks, sent by the physics world in each fixed step right after the physics
  // step (after FixedUpdate and fixed tweens), guarded like the hooks. They go to enabled
  // behaviours on the collider's object and, when the body sits on another object, on its
  // rigid body's object. Destroy is deferred to the end of the frame; a collider switched off
  // by an earlier callback gets no more of this step's callbacks.

  /// A collider of this object (or its body) began to overlap `other`, one of them a trigger.
  /// `other` is valid only during the call: keep a `Ref` to it, never the reference.
  virtual void OnTriggerEnter([[maybe_unused]] Collider& other) {}
  /// The overlap with `other` ended; a collider switched off or destroyed while overlapping
  /// sends none. `other` is valid only during the call.
  virtual void OnTriggerExit([[maybe_unused]] Collider& other) {}
  /// A solid collider of this object (or its body) began to touch another one. `collision`
  /// lives only for the call; its handles (`collider`, `rigidbody`, `gameObject`) may be kept.
  virtual void OnCollisionEnter([[maybe_unused]] const Collision& collision) {}
};

}  // namespace engine
