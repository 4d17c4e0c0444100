#pragma once

// Counts every heap allocation of the program, for benchmarks that promise none per frame.
// Include it in exactly one file of a benchmark executable: it replaces operator new.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long long> allocations{0};

// Out of line, so the compiler does not see new's block reach free() and call it a mismatch.
[[gnu::noinline]] inline void ReleaseBlock(void* block) noexcept {
  std::free(block);
}

// Allocations per benchmark iteration, each iteration one call of `frame`.
template <class State, class Frame>
double AllocationsPerFrame(State& state, Frame&& frame) {
  long long total = 0;
  long long frames = 0;
  for (auto _ : state) {
    const long long before = allocations.load();
    frame();
    total += allocations.load() - before;
    ++frames;
  }
  return frames ? static_cast<double>(total) / static_cast<double>(frames) : 0.0;
}
}  // namespace bench

void* operator new(std::size_t size) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
  bench::ReleaseBlock(block);
}
void operator delete(void* block, std::size_t) noexcept {
  bench::ReleaseBlock(block);
}
