#pragma once

namespace game {

// The punch of a big moment (a perfect basket, a steal, a knock-out): the live view shakes
// and the game holds almost still for a blink of real time, then runs on.
class HitPunch {
 public:
  static constexpr float kStopScale = 0.05f;
  static constexpr float kStopSeconds = 0.08f;

  // A game already slowed or sped by someone else keeps its time and only shakes; a time
  // changed during the hold is left as it was found at the release.
  static void Play(float shake, float shakeSeconds);
};

}  // namespace game
