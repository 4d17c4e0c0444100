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
  virtual void Stop(Id id) = 0;
  virtual void StopOwnedBy(const Component& owner) = 0;

 protected:
  ~RoutineRunner() = default;
};

}  // namespace engine
