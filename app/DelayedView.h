#pragma once

#include <cstddef>
#include <vector>

#include "app/GameView.h"

namespace app {

// What a person sees of the game: the views as they come, each seen `delay` seconds of real
// time after it was taken, as a person takes that long to react to what the screen shows. The
// views are kept in a ring whose slots are read into again, so a look allocates nothing once
// the ring is as long as the delay needs.
class DelayedView {
 public:
  explicit DelayedView(double delaySeconds) : delay_(delaySeconds) {}

  // Takes the view of now: `read` writes it over a slot no longer needed (its `realTime` says
  // when it was taken).
  template <class Read>
  void Take(Read&& read) {
    read(Free());
    Keep();
  }
  // The view taken last; only after a Take.
  const GameView& latest() const { return At(count_ - 1); }
  // The newest view at least the delay old: what the player sees now; null while none is.
  const GameView* seen() const;

 private:
  const GameView& At(std::size_t index) const { return ring_[(first_ + index) % ring_.size()]; }
  // The slot after the latest, the ring grown when every slot is still needed.
  GameView& Free();
  // Counts the slot Free gave as the latest and lets go of the views no longer needed.
  void Keep();

  double delay_;
  std::vector<GameView> ring_;
  std::size_t first_ = 0;  // the oldest view kept
  std::size_t count_ = 0;
};

}  // namespace app
