/*
 * Looks the record up again on every call instead of keeping a pointer, so a handle may outlive
 * its tween: when the lookup gives null, the setters change nothing and still return the handle
 * for chaining.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

// A default-constructed handle has no manager and reads as inactive.
TweenRecord* Tween::Record() const {
  return manager_ ? manager_->Find(slot_, generation_) : nullptr;
}

// Needs a record obtained from Record(), which implies that manager_ is set.
TweenHot& Tween::Hot(const TweenRecord& record) const {
  return manager_->HotOf(record);
}

Tween& Tween::SetEase(EaseType ease) {
  if (TweenRecord* record = Record()) Hot(*record).ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenRecord* record = Record()) Hot(*record).SetLoops(count, type);
  return *this;
}

Tween& Tween::SetId(int id) {
  if (TweenRecord* record = Record()) record->settings.id = id;
  return *this;
}

Tween& Tween::SetUpdate(TweenPass pass, TweenTime time) {
  if (TweenRecord* record = Record()) {
    Hot(*record).time = time;
    manager_->Reroute(*record, pass);
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TweenRecord* record = Record();
  // A delay is accepted only before the tween has started; negative values become 0.
  if (record && !Hot(*record).started()) record->settings.delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (TweenRecord* record = Record()) record->settings.relative = relative;
  return *this;
}

void Tween::Kill(bool complete) {
  if (TweenRecord* record = Record()) manager_->KillRecord(*record, complete);
}

}  // namespace engine
