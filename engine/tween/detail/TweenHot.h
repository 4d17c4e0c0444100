#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAction.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class TweenManager;
struct TweenHot;

// This pass's step for game-time and real-time tweens, indexed by TweenTime.
using TweenDeltas = std::array<float, 2>;
// Plays a run of tweens of one action kind: see TweenManager::PlayRun.
using TweenRun = std::size_t (*)(TweenManager& manager, TweenHot* tweens, std::size_t first,
                                 std::size_t end, const TweenDeltas& deltas);

// The part of a tween that a frame reads: where it is in time and how it loops. Each pass
// keeps these in one dense array, one cache line each, apart from the pooled records
// (settings, action, callbacks) they name by slot.
struct alignas(64) TweenHot {
  static constexpr std::uint8_t kUnstarted = 1;  // start not read yet, perhaps still delayed
  static constexpr std::uint8_t kHasOnUpdate = 2;
  static constexpr std::uint8_t kDead = 4;
  static constexpr std::uint8_t kMoved = 8;  // a copy left behind when it changed pass
  static constexpr std::uint8_t kFinished = 16;
  static constexpr std::uint8_t kYoyo = 32;
  // Reasons to take the full update rather than the quick one; none in the common case.
  static constexpr std::uint8_t kNeedsFullUpdate =
      kUnstarted | kHasOnUpdate | kDead | kMoved | kFinished;

  bool started() const { return (flags & kUnstarted) == 0; }
  bool dead() const { return (flags & kDead) != 0; }
  // Dead, or a copy that no longer stands for its tween.
  bool ended() const { return (flags & (kDead | kMoved)) != 0; }
  bool finished() const { return (flags & kFinished) != 0; }
  bool TargetGone() const { return target.index != 0 && !Object::IsAlive(target); }

  // The common frame: started, no per-frame callback, target alive and more to play, if
  // perhaps in the next loop. Anything else is left untouched for the full update.
  bool AdvanceQuickly(const TweenDeltas& deltas) {
    const float next = elapsed + deltas[static_cast<std::size_t>(time)];
    if ((flags & kNeedsFullUpdate) != 0 || TargetGone()) return false;
    const bool playEnds = next >= duration;
    if (playEnds && FinishesAt(next)) return false;
    elapsed = next;
    if (playEnds) CompletePlays();
    return true;
  }
  void Advance(float delta) {
    elapsed += delta;
    if (elapsed >= duration) CompletePlays();
  }
  // Linear position within the current play (reversed on yoyo returns), or the final one.
  float Position() const { return finished() ? FinalPosition() : PlayPosition(); }
  float PlayPosition() const {
    const float position = elapsed * inverseDuration;
    // Arithmetic, not a branch: which tweens are on their way back is anyone's guess.
    return position + returning * (1 - 2 * position);
  }
  void SetLoops(int count, LoopType type);

  float elapsed = 0;  // within the current play
  float duration = 0;
  float inverseDuration = 0;  // spares a division per frame
  float returning = 0;        // 1 while a yoyo plays back
  TweenAction* action = nullptr;
  TweenRun run = nullptr;      // plays tweens of this one's action kind
  HandleId target;             // null when tied to no object
  std::uint32_t slot = 0;      // its record in the pool
  std::int32_t loops = 1;      // -1 loops forever
  std::int32_t playsDone = 0;  // for endless loops only its parity is kept
  EaseType ease = EaseType::OutQuad;
  TweenTime time = TweenTime::Game;
  std::uint8_t flags = 0;

 private:
  // Whether the last play ends by `at` seconds into the current one.
  bool FinishesAt(float at) const;
  // Moves past the plays the elapsed time covers, finishing at the end of the last.
  void CompletePlays();
  float CoveredPlays(float at) const;
  float FinalPosition() const;
};

}  // namespace engine
