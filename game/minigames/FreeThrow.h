#pragma once

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/animation/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Event.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/JumpAction.h"
#include "game/core/Game.h"
#include "game/core/VantorBehaviour.h"

namespace game {

class FreeThrowUI;

// A free-throw level's series: the player shoots from changing spots until three hits win or
// three misses lose. An aim line shows the coming shot's arc; once drawn, its end sways across
// the basket and the press throws at wherever it stands, so a careless press misses.
class FreeThrow : public VantorBehaviour {
 public:
  static constexpr int prepareShoot = engine::Animator::StringToHash("PrepareShoot");
  static constexpr int kShotsToDecide = 3;
  static constexpr int kMaxShots = 5;
  static constexpr float kArcHeight = 3;
  // The line is red this far from the basket point and beyond.
  static constexpr float kRedDistance = 5;
  static constexpr float kAimDelay = 0.25f;
  static constexpr float kArcSeconds = 0.25f;
  static constexpr float kThrowDelay = 0.5f;
  static constexpr float kEndDelay = 0.5f;
  // Points of the aim line while it sways.
  static constexpr int kSwayPoints = 24;

  std::vector<glm::vec3> linePoints;
  engine::Ref<engine::LineRenderer> lineRenderer;
  std::vector<engine::Ref<engine::Transform>> posShoots;
  engine::Ref<engine::Transform> invisibleBall;
  std::vector<bool> results;
  // How far either side of the basket point the aim swings, in units, and how long one full
  // swing takes, in seconds of game time.
  float aimSway = 4.5f;
  float aimSwayPeriod = 1.6f;
  // Seconds the aim waits for the press before the ball goes where the line stands, so a
  // series always ends.
  float autoShootSeconds = 5;

  static void Reflect(engine::TypeBuilder<FreeThrow>& t);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

  // The press of the shoot button: throws at the aim's end where it stands now.
  void FreeThrowAction();
  void SetLineRenderer(float setDuration = 0.25f);
  // One shot's outcome: the ball calls it when a thrown ball scores or, after it has
  // dropped, misses. Marks the scoreboard, then moves to the next spot or ends the series
  // (a win or a loss of Game) once it is decided.
  virtual void UpdateScore(bool isSuccess);

  int currentPosIndex() const { return _currentPosIndex; }
  const glm::vec3& posBasket() const { return _posBasket; }
  // The aim line is complete and the press would throw.
  bool aiming() const { return _aiming; }
  // How far the aim's end is from the basket point: what the line's colour shows.
  float AimError() const;
  int Hits() const;
  int Misses() const;

 private:
  void SetLineColorAndWidth(const glm::vec4& color, float width);
  void PrepareShoot(Game::States states);
  void Init();
  void Next();
  void MoveToSpot();
  int RandExcept(int except) const;
  void FinishArc();
  void AddLinePoint(const glm::vec3& world);
  void ShowLine();
  void Sway();
  void DrawArcTo(const glm::vec3& target);
  void EndSeries(bool won);
  FreeThrowUI* Overlay() const;
  bool HasSpots() const;

  glm::vec3 _posBasket{0, 0, 0};
  int _currentPosIndex = 0;
  // Where the ball sits in the hand while aiming, and when the sway began.
  glm::vec3 _aimFrom{0, 0, 0};
  float _aimStart = 0;
  bool _aiming = false;
  engine::Event<Game::States>::Token _stateListener = 0;
};

}  // namespace game
