#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

TweenRecord* Tween::Record() const {
  return manager_ ? manager_->Find(slot_, generation_) : nullptr;
}

Tween& Tween::SetEase(EaseType ease) {
  if (TweenRecord* record = Record()) record->settings.ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (TweenRecord* record = Record()) {
    record->settings.loops = count < 0 ? -1 : std::max(1, count);
    record->settings.loopType = type;
  }
  return *this;
}

Tween& Tween::SetId(int id) {
  if (TweenRecord* record = Record()) record->settings.id = id;
  return *this;
}

Tween& Tween::SetUpdate(TweenPass pass, TweenTime time) {
  if (TweenRecord* record = Record()) {
    record->settings.time = time;
    manager_->Reroute(slot_, *record, pass);
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  TweenRecord* record = Record();
  if (record && !record->state.started) record->settings.delay = std::max(0.0f, seconds);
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
