#pragma once

#include <optional>
#include <span>

#include <glm/vec2.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/minigames/GaugeStep.h"
#include "game/minigames/QualityShoot.h"
#include "game/minigames/UIMinigame.h"

namespace game {

// The shot timing gauge: a needle swings over a dial in real time while the game crawls, and
// the press that stops it grades the shot. Windows are (upper, lower) degrees from upright,
// both inclusive, tried from the best.
class UIScoring : public UIMinigame {
  ENGINE_COMPONENT(UIScoring, UIMinigame);

 public:
  static constexpr float kIdleAfterStop = 0.8f;
  static constexpr int kSwingPatterns = 4;
  static constexpr int rotate = engine::Animator::StringToHash("Rotate");
  static constexpr int alreadySet = engine::Animator::StringToHash("AlreadySet");

  engine::Ref<engine::Animator> arrowAnimator;
  engine::Ref<engine::Transform> arrow;
  engine::Ref<engine::Button> bShoot;
  engine::Ref<engine::Text> message;
  glm::vec2 loose{90, 0};
  glm::vec2 basic{0, 0};
  glm::vec2 win{0, 0};
  glm::vec2 perfect{0, 0};
  bool isPlaying = false;
  // Real seconds a swinging needle waits for the press before it stops by itself: a shot
  // nobody times is graded where the needle stood, never scored for free.
  float autoStopSeconds = 4;
  engine::Ref<engine::GameObject> gauge;
  engine::Ref<engine::GameObject> cursor;
  // The curve by level, in rising fromLevel: each shot takes the windows and needle speed of
  // the last step its level has reached (the fields above when there is none).
  std::vector<engine::Ref<GaugeStep>> steps;

  static void Reflect(engine::TypeBuilder<UIScoring>& t);

  void BeginUnlock() override;
  void OnEnable() override;
  // A gauge hidden while it runs (the level ended under it) can no longer be stopped: it gives
  // the shot up and time runs at normal speed again.
  void OnDisable() override;
  void Start() override;
  // Binds the needle's animator, names its sprites and links the shoot button while the HUD is
  // built, so the session's first gauge allocates nothing in play.
  void PrepareForPlay();
  void Update() override;
  void LateUpdate() override;

  // The quality under the needle now.
  QualityShoot qualityShoot() const { return _qualityShoot; }
  // The grade of the last stop, none before the first.
  const std::optional<QualityShoot>& lastQuality() const { return _lastQuality; }
  // The needle's deviation from upright in degrees, either side.
  float FoldedAngle() const;
  // The first window, from the best, that holds `angle`; the current quality when none does.
  QualityShoot QualityAt(float angle) const;

 private:
  void ShootAction();
  void CheckQualityShoot();
  void LooseShoot();
  void BasicShoot();
  void WinShoot();
  void PerfectShoot();
  void TextNiceShot(bool isReset = false);
  void TextPerfectShot(bool isReset = false);
  void Message(bool isReset, std::span<const char* const> entries);
  void AfterPress();
  void ApplyStep();
  void LinkShootButton();

  QualityShoot _qualityShoot = QualityShoot::Loose;
  float _swingSeconds = 0;
  std::optional<QualityShoot> _lastQuality;
  bool _shootLinked = false;
};

}  // namespace game
