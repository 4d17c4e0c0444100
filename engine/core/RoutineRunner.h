#pragma once

#include <cstdint>

#include "engine/core/Routine.h"

namespace engine {

class Component;

// What behaviours and the lifecycle need of the routine scheduler, which lives above the
// clock: routines start, stop, and die with their owner.
class RoutineRunner {
 public:
  using Id = std::uint64_t;

  // Runs the routine's body up to its first wait and keeps it; 0 if it already finished.
  virtual Id Start(Routine routine, Component& owner) = 0;
  // Drops the routine without resuming it; an id that finished or was stopped is ignored.
  // Behaviour::StopRoutine calls it.
  virtual void Stop(Id id) = 0;
  // Drops every routine of `owner`: Behaviour::StopAllRoutines, and the lifecycle when the
  // owner's object is deactivated or the owner destroyed, before its OnDisable runs.
  virtual void StopOwnedBy(const Component& owner) = 0;

 protected:
  ~RoutineRunner() = default;
};

}  // namespace engine
