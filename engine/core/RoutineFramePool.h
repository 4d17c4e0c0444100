#pragma once

#include <cstddef>

namespace engine {

// Recycles coroutine frames by size class, so starting a routine in steady state does not
// touch the heap. Main thread only, like every routine.
class RoutineFramePool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* frame, std::size_t size) noexcept;
  // Fills the pool with a few frames of every size it keeps, once, so that the first routines
  // of play (and the most ever alive together, up to that many) take no heap.
  static void Prepare();
};

}  // namespace engine
