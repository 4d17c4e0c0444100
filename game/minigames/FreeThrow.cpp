/*
 * Runs a free-throw series, from placing the player to reporting a win or loss. PrepareShoot poses
 * the player and schedules SetLineRenderer, whose tween flies invisibleBall along the arc while
 * its path is recorded; FinishArc then shows the line and sets _aiming. While that flag is set,
 * Update sways the arc's end until a press or the timeout calls FreeThrowAction. UpdateScore takes
 * the outcome and either starts the next shot or ends the series. invisibleBall serves as path
 * probe, aim marker and throw target, so whatever moves it changes the shot.
 */
#include "game/minigames/FreeThrow.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/abilities/MenuGame.h"
#include "game/core/Cam.h"
#include "game/core/Map.h"
#include "game/court/Ball.h"
#include "game/court/Character.h"
#include "game/court/Player.h"
#include "game/minigames/FreeThrowUI.h"

namespace game {

namespace {
const glm::vec4 kGreen{0, 1, 0, 1};
const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec3 kUp{0, 1, 0};
// Room for the points of one arc sampled frame by frame, so the aim never allocates.
constexpr std::size_t kLineCapacity = 128;

void ShowObject(engine::Component* part, bool shown) {
  if (part) part->gameObject().SetActive(shown);
}
}  // namespace

void FreeThrow::Reflect(engine::TypeBuilder<FreeThrow>& t) {
  t.Field("lineRenderer", &FreeThrow::lineRenderer)
      .Field("posShoots", &FreeThrow::posShoots)
      .Field("invisibleBall", &FreeThrow::invisibleBall)
      .Field("aimSway", &FreeThrow::aimSway, 0.0f, 50.0f)
      .Field("aimSwayPeriod", &FreeThrow::aimSwayPeriod, 0.1f, 60.0f)
      .Field("autoShootSeconds", &FreeThrow::autoShootSeconds, 0.5f, 60.0f);
}

void FreeThrow::Awake() {
  VantorBehaviour::Awake();
  linePoints.reserve(kLineCapacity);
  const Player* runner = player();
  const glm::vec3 dunk =
      runner && runner->posDunk ? runner->posDunk->position() : glm::vec3(0, 0, 0);
  // The aim point lies 1.25 further along z and 1 above the dunk position: a dunk at (0, 2, 10)
  // gives (0, 3, 11.25).
  _posBasket = dunk + glm::vec3(0, 0, 1.25f) + kUp;
  if (!HasSpots())
    engine::Log::Error(gameObject().Path() + ": FreeThrow posShoots holds " +
                       std::to_string(posShoots.size()) + " spots, expected at least 2");
}

// Two spots are the minimum because RandExcept draws until the index changes, and with a single
// spot that loop could run for ever.
bool FreeThrow::HasSpots() const {
  return posShoots.size() >= 2 &&
         std::all_of(posShoots.begin(), posShoots.end(),
                     [](const engine::Ref<engine::Transform>& spot) { return bool(spot); });
}

void FreeThrow::OnEnable() {
  // The token is kept so that OnDisable can remove exactly this listener. Init only places the
  // player; the aim itself waits for the Playing state.
  if (Game* flow = game())
    _stateListener = flow->onStateChange().Add([this](Game::States state) { PrepareShoot(state); });
  Init();
}

void FreeThrow::OnDisable() {
  if (Game* flow = game()) flow->onStateChange().Remove(_stateListener);
  _stateListener = 0;
}

// Needs at least two spots, which callers check through HasSpots. As the index starts at 0, the
// first draw never picks spot 0.
int FreeThrow::RandExcept(int except) const {
  const int count = static_cast<int>(posShoots.size());
  int drawn = except;
  while (drawn == except) drawn = engine::Random::Range(0, count);
  return drawn;
}

void FreeThrow::MoveToSpot() {
  Player* runner = player();
  if (!runner) return;
  runner->transform().SetPosition(
      posShoots[static_cast<std::size_t>(_currentPosIndex)]->position());
  // The look target is at height 0, not at the basket's height, so a player standing at 0 turns
  // without tilting upwards.
  runner->transform().LookAt({_posBasket.x, 0, _posBasket.z});
}

void FreeThrow::Init() {
  if (!HasSpots()) return;
  _currentPosIndex = RandExcept(_currentPosIndex);
  MoveToSpot();
}

void FreeThrow::Next() {
  Player* runner = player();
  if (!runner || !HasSpots()) return;
  if (const Game* flow = game())
    With(flow->menuGame, [](MenuGame& hud) {
      With(hud.bBack, [](engine::Button& back) { back.gameObject().SetActive(true); });
    });
  _currentPosIndex = RandExcept(_currentPosIndex);
  MoveToSpot();
  With(runner->ball, [](Ball& ball) { ball.InitBall(false); });
  // No state change happens between shots of a series, so the preparation that the listener
  // normally triggers is called directly.
  PrepareShoot(Game::States::Playing);
}

void FreeThrow::PrepareShoot(Game::States states) {
  if (states != Game::States::Playing) return;
  Player* runner = player();
  if (!runner) return;
  With(CAM, [](Cam& rig) { rig.CamFreeThrow(); });
  With(runner->character, [](Character& body) {
    if (body.anim) body.anim->SetTrigger(prepareShoot);
  });
  runner->SetIsPreparingShoot(true);
  With(runner->character, [](Character& body) { body.HoldBall(false); });
  // With 0.25 s of delay and 0.25 s of arc, the aim is ready about half a second after the
  // preparation.
  InvokeInLevel(kAimDelay, [this] { SetLineRenderer(kArcSeconds); });
}

void FreeThrow::SetLineRenderer(float setDuration) {
  const Player* runner = player();
  const Character* body = runner ? runner->character.get() : nullptr;
  if (!lineRenderer || !invisibleBall || !body || !body->posBall) return;
  linePoints.clear();
  lineRenderer->SetPositionCount(0);
  // The hand position is read once, and the swaying arcs start from this same point even if the
  // hand moves later.
  _aimFrom = body->posBall->position();
  engine::Transform& line = lineRenderer->transform();
  ShowObject(lineRenderer.get(), false);
  // The line must be placed and turned before the first AddLinePoint, which may convert points
  // through this transform.
  line.SetPosition(_aimFrom);
  glm::vec3 ahead = _posBasket - _aimFrom;
  ahead.y = 0;
  // A hand exactly below the basket point leaves no horizontal direction to turn to, so the old
  // rotation stays.
  if (glm::length(ahead) > 0) line.LookAt(_aimFrom + ahead);
  invisibleBall->SetPosition(_aimFrom);
  AddLinePoint(_aimFrom);
  // One linear hop, with a point recorded at each update. The line stays hidden meanwhile, and the
  // points reach it only in FinishArc.
  engine::TransformTweens::Jump(*invisibleBall,
                                {.end = _posBasket, .power = kArcHeight, .jumps = 1}, setDuration)
      .SetEase(engine::EaseType::Linear)
      .SetUpdate(engine::TweenPass::Late)
      .OnUpdate([this] { AddLinePoint(invisibleBall->position()); })
      .OnComplete([this] { FinishArc(); });
}

// Points are kept in the line's own space when it draws in it, so the arc moves with it.
void FreeThrow::AddLinePoint(const glm::vec3& world) {
  const engine::LineRenderer& line = *lineRenderer;
  linePoints.push_back(line.useWorldSpace ? world : line.transform().InverseTransformPoint(world));
}

void FreeThrow::ShowLine() {
  engine::LineRenderer& line = *lineRenderer;
  // The count goes first so that each index written below exists in the line.
  line.SetPositionCount(static_cast<int>(linePoints.size()));
  for (std::size_t i = 0; i < linePoints.size(); ++i)
    line.SetPosition(static_cast<int>(i), linePoints[i]);
}

void FreeThrow::FinishArc() {
  // Closes the line at the arc's very end, whichever point the last update recorded.
  AddLinePoint(invisibleBall->position());
  ShowLine();
  ShowObject(lineRenderer.get(), true);
  if (FreeThrowUI* overlay = Overlay()) overlay->ShowShootButton(true);
  // Both the sway's phase and the automatic throw count from here, so the swing starts at the
  // basket point.
  _aimStart = engine::Time::time();
  _aiming = true;
}

void FreeThrow::Update() {
  if (!_aiming || !lineRenderer || !invisibleBall) return;
  Sway();
  // Checked after the sway, so a timed-out throw uses this frame's aim. With the defaults, 5 s is
  // 3.125 swings, which leaves the aim about 3.2 units aside.
  if (engine::Time::time() - _aimStart >= autoShootSeconds) FreeThrowAction();
}

// The aim's end swings across the basket point, sideways to the shot, from the basket point
// at the moment the line is complete.
void FreeThrow::Sway() {
  glm::vec3 ahead = _posBasket - _aimFrom;
  ahead.y = 0;
  if (glm::length(ahead) <= 0) return;
  const glm::vec3 side = glm::normalize(glm::cross(kUp, ahead));
  // With a period of 1.6 s, 0.4 s gives a quarter turn and the full 4.5 units aside; at 0.8 s the
  // aim crosses the basket point again.
  const float phase = glm::two_pi<float>() * (engine::Time::time() - _aimStart) / aimSwayPeriod;
  const glm::vec3 target = _posBasket + side * (aimSway * std::sin(phase));
  invisibleBall->SetPosition(target);
  DrawArcTo(target);
}

void FreeThrow::DrawArcTo(const glm::vec3& target) {
  linePoints.clear();
  // The same height and single hop as the tween in SetLineRenderer, so the line keeps its shape
  // when the sway begins.
  const engine::JumpSettings arc{.end = target, .power = kArcHeight, .jumps = 1};
  for (int i = 0; i < kSwayPoints; ++i) {
    // Dividing by one less than the count makes t run from 0 to 1 inclusive, so both the hand and
    // the target get a point.
    const float t = static_cast<float>(i) / static_cast<float>(kSwayPoints - 1);
    AddLinePoint(engine::JumpAction::PointAt(_aimFrom, arc, t));
  }
  ShowLine();
}

float FreeThrow::AimError() const {
  return invisibleBall ? glm::distance(invisibleBall->position(), _posBasket) : 0.0f;
}

void FreeThrow::FixedUpdate() {
  if (!lineRenderer) return;
  // An aim 4.5 units off gives 0.9, a colour of (0.9, 0.1, 0); the clamp holds anything beyond 5
  // units at full red.
  const float blend = engine::Mathf::Clamp01(AimError() / kRedDistance);
  SetLineColorAndWidth(kGreen + (kRed - kGreen) * blend, 1);
}

void FreeThrow::SetLineColorAndWidth(const glm::vec4& color, float width) {
  lineRenderer->startColor = color;
  lineRenderer->endColor = color;
  lineRenderer->widthMultiplier = width;
}

// The aim stops where it stands: the ball leaves the hand at that point half a second later.
void FreeThrow::FreeThrowAction() {
  // The button and the timeout both lead here, and clearing the flag lets only the first of them
  // throw. It also stops the sway, so invisibleBall still marks the chosen point when the delayed
  // throw reads it.
  if (!_aiming) return;
  _aiming = false;
  ShowObject(lineRenderer.get(), false);
  Player* runner = player();
  if (const Game* flow = game()) With(flow->menuGame, [](MenuGame& hud) { hud.HideAllUI(true); });
  With(CAM, [](Cam& rig) { rig.CamFollowBall(); });
  if (runner)
    With(runner->character, [](Character& body) {
      if (body.anim) body.anim->SetTrigger("EndFreeShoot");
    });
  InvokeInLevel(kThrowDelay, [this] {
    // Looked up again because the player may have changed or gone during the delay.
    Player* thrower = player();
    if (!thrower) return;
    thrower->SetIsScoring(true);
    thrower->SetIsPreparingShoot(false);
    With(thrower->ball, [this](Ball& ball) { ball.ThrowBall(invisibleBall.get()); });
  });
}

int FreeThrow::Hits() const {
  return static_cast<int>(std::count(results.begin(), results.end(), true));
}
int FreeThrow::Misses() const {
  return static_cast<int>(std::count(results.begin(), results.end(), false));
}

void FreeThrow::UpdateScore(bool isSuccess) {
  results.push_back(isSuccess);
  const int nbSuccess = Hits();
  const int nbFails = Misses();
  if (FreeThrowUI* overlay = Overlay()) overlay->UpdateUI(isSuccess, nbSuccess, nbFails);
  // Two hits and two misses lead to a fifth shot, which brings one side to three. A series
  // therefore cannot outlast kMaxShots undecided.
  if (nbSuccess != kShotsToDecide && nbFails != kShotsToDecide &&
      static_cast<int>(results.size()) < kMaxShots) {
    Next();
    return;
  }
  // The verdict is captured now and the end delayed, which leaves the last marker on view for half
  // a second.
  InvokeInLevel(kEndDelay, [this, won = nbSuccess == kShotsToDecide] { EndSeries(won); });
}

void FreeThrow::EndSeries(bool won) {
  Game* flow = game();
  if (!flow) return;
  With(flow->menuGame, [](MenuGame& hud) {
    With(hud.freeThrowUI, [](FreeThrowUI& overlay) { overlay.gameObject().SetActive(false); });
    With(hud.abilityButtonsContainer, [](engine::GameObject& buttons) { buttons.SetActive(true); });
  });
  if (won)
    flow->Win();
  else
    flow->Lose();
}

// Null when the game, its HUD or the overlay is absent, so callers test the result before use.
FreeThrowUI* FreeThrow::Overlay() const {
  const Game* flow = game();
  const MenuGame* hud = flow ? flow->menuGame.get() : nullptr;
  return hud ? hud->freeThrowUI.get() : nullptr;
}

}  // namespace game
