#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/tween/InlineCallback.h"
#include "engine/tween/PlacedBox.h"
#include "engine/tween/TweenAction.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

// Room for an action in place: one cache line, read beside the next one's in a pass.
using TweenActionSpace = InlineSpace<64, 64>;

struct TweenSettings {
  float delay = 0;  // left to wait before the first play
  int id = 0;
  TweenPass pass = TweenPass::Frame;
  bool relative = false;
};

// Which list holds a tween's hot part, and where in it.
struct TweenPlace {
  static constexpr std::size_t kNewList = 3;  // after the three passes
  std::size_t list = kNewList;
  std::size_t index = 0;
};

// One pooled tween's rarely read part: settings, place, action and callbacks. Its timing
// is in its hot part (TweenHot), in the list its place names.
class TweenRecord {
 public:
  // With a delay left: the time left over once it is spent, or -1 while it lasts.
  float ConsumeDelay(float delta);
  // Back to a blank record; handles to the old tween read as gone.
  void Clear();

  TweenSettings settings;
  std::uint32_t generation = 1;
  TweenPlace place;
  PlacedBox<TweenAction> action;  // in the pool's space for this slot when it fits
  InlineCallback onUpdate;
  InlineCallback onComplete;
};

}  // namespace engine
