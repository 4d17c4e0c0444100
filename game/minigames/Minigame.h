#pragma once

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/UIMinigame.h"

namespace game {

// The unlock minigame: a bar fills and empties in real time, a green zone sits at a random
// place on it, and a press while the fill's edge is inside the zone is a hit. The panel runs
// whenever its object is active and hides itself a second after the press.
class Minigame : public UIMinigame {
  ENGINE_COMPONENT(Minigame, UIMinigame);

 public:
  // The sweep's tween id; the shot gauge's press stops it too.
  static constexpr int kSweepTweenId = 1;
  static constexpr float kSweepSeconds = 3;
  static constexpr int kSweepLoops = 4;
  static constexpr float kTargetMin = 0.5f;
  static constexpr float kTargetMax = 0.85f;
  static constexpr float kHalfWindow = 0.1f;
  static constexpr float kZoneHeight = 90;
  static constexpr float kCursorDrop = -90;
  static constexpr float kHideAfterPress = 1;

  engine::Ref<engine::Button> bUnlock;
  engine::Ref<engine::RectTransform> Cursor;
  engine::Ref<engine::RectTransform> ZoneCorrect;
  engine::Ref<engine::Image> bUnlockColor;
  engine::Ref<engine::Image> BarUnlockFillamount;
  engine::Ref<engine::Image> BarZoneCorrect;
  engine::Ref<engine::Image> ZoneCorrectColor;
  engine::Ref<engine::Text> text;

  static void Reflect(engine::TypeBuilder<Minigame>& t);

  // A fresh attempt: a new target, the bar empty, the button shown; the next active frame
  // starts the sweep.
  void BeginUnlock() override;
  void Reset();

  void Start() override;
  void Update() override;
  // A hidden panel leaves nothing running behind it: no sweep, no pending press.
  void OnDisable() override;

  // Fired once per attempt, when a press lands in the window.
  engine::Event<>& onHit() { return _onHit; }

  // The sweep's progress, 0 to 1; 0 before it starts.
  float progress() const { return _t; }
  // The centre of the target window.
  float target() const;
  // Whether a press now would hit, as the button's colour shows.
  bool canUnlock() const { return _canUnlock; }
  // Whether `t` lies inside the window around the current target, edges included.
  bool InWindow(float t) const;

 private:
  void MiniGame();
  void Press();
  void AfterPress(bool hit);
  void TextNiceShot(bool isReset);
  void FollowFill();
  void StopSweep();

  float _t = 0;
  bool _canUnlock = false;
  // A press is taken once per attempt.
  bool _pressed = false;
  engine::Event<> _onHit;
};

}  // namespace game
