#pragma once

#include <cstdint>
#include <utility>

#include "engine/tween/detail/TweenHot.h"
#include "engine/tween/detail/TweenRecord.h"

namespace engine {

class TweenManager;

// Handle to a started tween with fluent settings. Once the tween has ended or been killed
// the handle reads as inactive and its setters do nothing.
class Tween {
 public:
  Tween() = default;

  Tween& SetEase(EaseType ease);
  // One loop is one play; -1 loops forever.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetId(int id);
  Tween& SetUpdate(TweenPass pass, TweenTime time = TweenTime::Game);
  Tween& SetDelay(float seconds);
  // The end becomes an offset from the start value.
  Tween& SetRelative(bool relative = true);

  template <class F>
  Tween& OnUpdate(F&& callback) {
    if (TweenRecord* record = Record()) {
      record->onUpdate.Set(std::forward<F>(callback));
      Hot(*record).flags |= TweenHot::kHasOnUpdate;
    }
    return *this;
  }
  template <class F>
  Tween& OnComplete(F&& callback) {
    if (TweenRecord* record = Record()) record->onComplete.Set(std::forward<F>(callback));
    return *this;
  }

  // Without completing, the values stay where they are; completing jumps to the end of all
  // loops and runs the completion.
  void Kill(bool complete = false);
  bool IsActive() const { return Record() != nullptr; }

 private:
  friend class TweenManager;
  Tween(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
      : manager_(manager), slot_(slot), generation_(generation) {}
  TweenRecord* Record() const;
  TweenHot& Hot(const TweenRecord& record) const;

  TweenManager* manager_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
