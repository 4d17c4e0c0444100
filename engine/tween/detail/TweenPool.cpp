#include "engine/tween/detail/TweenPool.h"

namespace engine {

std::uint32_t TweenPool::Acquire() {
  if (free_.empty()) Grow();
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  return slot;
}

void TweenPool::Release(std::uint32_t slot) {
  (*this)[slot].Clear();
  free_.push_back(slot);
}

void TweenPool::Grow() {
  const auto first = static_cast<std::uint32_t>(chunks_.size()) * kChunkSize;
  chunks_.push_back(std::make_unique<Chunk>());
  // Every slot may come back at once: room for all keeps releases from allocating.
  free_.reserve(chunks_.size() * kChunkSize);
  // Lowest slots are handed out first.
  for (std::uint32_t slot = first + kChunkSize; slot > first; --slot) free_.push_back(slot - 1);
}

}  // namespace engine
