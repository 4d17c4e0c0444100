#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/detail/TweenRecord.h"

namespace engine {

// Tween records in fixed chunks: a record never moves, so a callback running from one stays
// valid while it starts others, and warm pools hand out records without allocating. The
// action spaces of a chunk sit together in slot order, apart from the records.
class TweenPool {
 public:
  std::uint32_t Acquire();
  void Release(std::uint32_t slot);

  TweenRecord& operator[](std::uint32_t slot) {
    return chunks_[slot >> kShift]->records[slot & kMask];
  }
  TweenActionSpace& ActionSpace(std::uint32_t slot) {
    return chunks_[slot >> kShift]->actions[slot & kMask];
  }

 private:
  static constexpr std::uint32_t kShift = 8;
  static constexpr std::uint32_t kChunkSize = 1u << kShift;
  static constexpr std::uint32_t kMask = kChunkSize - 1;
  struct Chunk {
    std::array<TweenActionSpace, kChunkSize> actions;
    std::array<TweenRecord, kChunkSize> records;
  };

  void Grow();

  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine
