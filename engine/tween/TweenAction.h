#pragma once

namespace engine {

// What a tween changes. The manager owns the timing; an action only reads its start and
// writes the value at an eased position.
class TweenAction {
 public:
  virtual ~TweenAction() = default;
  // Reads the start values at the first update; a relative end becomes an offset from them.
  virtual void Begin(bool relative) = 0;
  // Writes the values at eased position t: 0 is the start, 1 the end (eases may overshoot).
  virtual void Apply(float t) = 0;
};

}  // namespace engine
