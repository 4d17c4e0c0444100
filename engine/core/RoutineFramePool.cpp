#include "engine/core/RoutineFramePool.h"

#include <array>
#include <new>
#include <vector>

namespace engine {
namespace {
constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 16;  // frames up to 1 KiB are kept
// Room on each list from the start, so that the first time more routines than ever before end
// together does not grow a list in play; and frames made up front by Prepare.
constexpr std::size_t kReservedFrames = 64;
constexpr std::size_t kPreparedFrames = 8;

// Frames on the free lists go back to the heap at exit.
struct FreeListSet {
  std::array<std::vector<void*>, kClasses> lists;
  FreeListSet() {
    for (auto& list : lists) list.reserve(kReservedFrames);
  }
  ~FreeListSet() {
    for (auto& list : lists)
      for (void* frame : list) ::operator delete(frame);
  }
};

std::array<std::vector<void*>, kClasses>& FreeLists() {
  static FreeListSet set;
  return set.lists;
}

std::size_t ClassOf(std::size_t size) {
  // Rounds up to whole granules, counted from zero: 64 bytes give class 0, 65 give 1, 1024 give
  // 15, and 1025 give 16, which has no list.
  return (size + kGranule - 1) / kGranule - 1;
}
}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClasses) return ::operator new(size);
  std::vector<void*>& list = FreeLists()[sizeClass];
  // Allocates the full class size, not the requested one, since a larger frame of the same class
  // may reuse the block.
  if (list.empty()) return ::operator new((sizeClass + 1) * kGranule);
  void* frame = list.back();
  list.pop_back();
  return frame;
}

void RoutineFramePool::Prepare() {
  static const bool prepared = [] {
    auto& lists = FreeLists();
    for (std::size_t sizeClass = 0; sizeClass < kClasses; ++sizeClass)
      while (lists[sizeClass].size() < kPreparedFrames)
        lists[sizeClass].push_back(::operator new((sizeClass + 1) * kGranule));
    return true;
  }();
  (void)prepared;
}

void RoutineFramePool::Free(void* frame, std::size_t size) noexcept {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass >= kClasses) return ::operator delete(frame);
  // Growing the list can throw, which must not leave a noexcept function.
  try {
    FreeLists()[sizeClass].push_back(frame);
  } catch (...) {
    ::operator delete(frame);
  }
}

}  // namespace engine
