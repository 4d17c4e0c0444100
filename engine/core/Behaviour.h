#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"

namespace engine {

class Collider;
struct Collision;

// A scripted component: routines, and the physics callbacks of its object's colliders.
class Behaviour : public Component {
 public:
  using RoutineId = RoutineRunner::Id;

  // Runs `routine` now up to its first wait, then on, owned by this behaviour. On an
  // inactive object nothing of it runs (it could never resume) and the refusal is logged.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
};

}  // namespace engine
