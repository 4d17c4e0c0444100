#pragma once

#include <cstddef>

namespace engine {

// Recycles coroutine frames by size class, so starting a routine in steady state does not
// touch the heap. Main thread only, like every routine.
class RoutineFramePool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* frame, std::size_t size) noexcept;
};

}  // namespace engine
