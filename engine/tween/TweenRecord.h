#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/InlineBox.h"
#include "engine/tween/InlineCallback.h"
#include "engine/tween/TweenAction.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

enum class TweenStep { Waiting, Playing, Finished };

struct TweenSettings {
  float duration = 0;
  float delay = 0;  // left to wait before the first play
  int loops = 1;    // -1 loops forever
  int id = 0;
  EaseType ease = EaseType::OutQuad;
  LoopType loopType = LoopType::Restart;
  TweenPass pass = TweenPass::Frame;
  TweenTime time = TweenTime::Game;
  bool relative = false;
};

struct TweenState {
  float elapsed = 0;          // within the current play
  float inverseDuration = 0;  // spares a division per frame
  float returning = 0;        // 1 while a yoyo plays back
  int playsDone = 0;          // for endless loops only its parity is kept
  std::uint32_t ticket = 0;   // names the one list entry that owns the record
  bool started = false;
  bool finished = false;
  bool dead = false;
  bool placed = false;       // in its pass's list rather than waiting among the new ones
  bool hasOnUpdate = false;  // read every frame, so kept beside the timing
};

// One pooled tween: its settings, where it is in time, its action and callbacks. What a
// frame reads comes first and the action follows, so an update touches two cache lines.
class TweenRecord {
 public:
  static constexpr std::size_t kActionCapacity = 96;

  TweenStep Advance(float delta) {
    if (settings.delay > 0) {
      delta = ConsumeDelay(delta);
      if (delta < 0) return TweenStep::Waiting;
    }
    state.elapsed += delta;
    if (state.elapsed >= settings.duration) CompletePlays();
    return state.finished ? TweenStep::Finished : TweenStep::Playing;
  }
  // Linear position within the current play (reversed on yoyo returns), or the final one.
  float PlayPosition() const {
    if (state.finished) return FinalPosition();
    const float position = state.elapsed * state.inverseDuration;
    // Arithmetic, not a branch: which tweens are on their way back is anyone's guess.
    return position + state.returning * (1 - 2 * position);
  }
  void SetDuration(float duration);
  void JumpToEnd() { state.finished = true; }
  // Back to a blank record; handles to the old tween read as gone.
  void Clear();

  TweenSettings settings;
  TweenState state;
  HandleId target;
  bool hasTarget = false;
  std::uint32_t generation = 1;
  InlineBox<TweenAction, kActionCapacity> action;
  InlineCallback onUpdate;
  InlineCallback onComplete;

 private:
  // The time left over once the delay is spent, or -1 while it lasts.
  float ConsumeDelay(float delta);
  void CompletePlays();
  float FinalPosition() const;
};

}  // namespace engine
