/*
 * Runs one timed shot from showing the gauge to hiding it. BeginUnlock starts the needle,
 * LateUpdate keeps the quality under it current, and a press or the timeout in Update reaches
 * ShootAction, which stops the needle and shrinks the button. When that tween completes,
 * AfterPress grades the shot, returns the game to normal speed and schedules the hiding. The
 * needle animator's enabled flag marks a swing still open to a press, while isPlaying stays set
 * until the gauge is hidden, so the two must not be merged.
 */
#include "game/minigames/UIScoring.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/court/Character.h"
#include "game/court/CourtSound.h"
#include "game/court/Player.h"
#include "game/court/PlayerFX.h"
#include "game/minigames/GaugeNeedle.h"
#include "game/minigames/MessagePop.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/TimingFeedback.h"

namespace game {

namespace {
constexpr std::array<const char*, 4> kNiceShot = {"Nice shot!", "Great timing!", "Swish!",
                                                  "Good one!"};
constexpr std::array<const char*, 1> kPerfectShot = {"Perfect!"};

// The larger bound sits in x. The default {90, 0} holds 45, while {0, 0} holds nothing but exactly
// 0.
bool Holds(const glm::vec2& window, float angle) {
  return window.y <= angle && angle <= window.x;
}

void PlaySound(const char* name) {
  CourtSound::Play(name, 1, false);
}
}  // namespace

void UIScoring::Reflect(engine::TypeBuilder<UIScoring>& t) {
  t.Field("arrowAnimator", &UIScoring::arrowAnimator)
      .Field("arrow", &UIScoring::arrow)
      .Field("bShoot", &UIScoring::bShoot)
      .Field("message", &UIScoring::message)
      .Field("loose", &UIScoring::loose)
      .Field("basic", &UIScoring::basic)
      .Field("win", &UIScoring::win)
      .Field("perfect", &UIScoring::perfect)
      .Field("autoStopSeconds", &UIScoring::autoStopSeconds, 0.5f, 60.0f)
      .Field("gauge", &UIScoring::gauge)
      .Field("cursor", &UIScoring::cursor)
      .Field("steps", &UIScoring::steps);
}

void UIScoring::OnEnable() {
  BeginUnlock();
}

// AfterPress's delayed callback clears isPlaying before hiding the object, so a normal finish
// returns on the first line. The speed is restored here just for a needle still swinging; after a
// press AfterPress does it.
void UIScoring::OnDisable() {
  if (!isPlaying) return;
  isPlaying = false;
  const bool running = arrowAnimator && arrowAnimator->enabled();
  if (running) With(GAME, [](Game& flow) { flow.SlowMotion(1); });
}

void UIScoring::Start() {
  LinkShootButton();
}

void UIScoring::PrepareForPlay() {
  LinkShootButton();
  With(arrowAnimator, [](engine::Animator& needle) { needle.EnsureBound(); });
  With(cursor, [](engine::GameObject& needle) {
    if (auto* drawn = needle.GetComponent<GaugeNeedle>()) drawn->PrepareSprites();
  });
}

void UIScoring::LinkShootButton() {
  // Start and PrepareForPlay both come here, in either order; a second listener would call
  // ShootAction twice per press.
  if (std::exchange(_shootLinked, true)) return;
  With(bShoot, [this](engine::Button& button) { button.onClick.Add([this] { ShootAction(); }); });
}

// Showing a hidden gauge runs OnEnable, which begins once more before this call goes on.
void UIScoring::BeginUnlock() {
  isPlaying = true;
  _swingSeconds = 0;
  ApplyStep();
  gameObject().SetActive(true);
  With(arrowAnimator, [](engine::Animator& needle) {
    needle.SetEnabled(true);
    needle.SetInteger(rotate, engine::Random::Range(0, kSwingPatterns));
    needle.SetBool(alreadySet, true);
  });
  With(gauge, [](engine::GameObject& dial) { dial.SetActive(true); });
  With(cursor, [](engine::GameObject& needle) { needle.SetActive(true); });
  PlaySound("SlowMotion");
  // The last press left the button hidden at half size, so it is shown again and grown back to
  // full scale.
  With(bShoot, [](engine::Button& button) {
    button.gameObject().SetActive(true);
    TimingFeedback::PopButton(button, 1);
  });
  TextNiceShot(true);
  TextPerfectShot(true);
}

// Keeps the last step that qualifies instead of stopping at the first, which is why the list must
// rise: with steps from levels 1, 5 and 10, level 7 ends on the step from 5. The loose window is
// not part of a step and keeps its own value.
void UIScoring::ApplyStep() {
  const int level = dataManager() ? dataManager()->GetLevel() : DataManager::DEFAULT_LEVEL;
  const GaugeStep* reached = nullptr;
  for (const engine::Ref<GaugeStep>& step : steps)
    if (step && step->fromLevel <= level) reached = step.get();
  if (!reached) return;
  perfect = reached->perfect;
  win = reached->win;
  basic = reached->basic;
  With(arrowAnimator, [reached](engine::Animator& needle) { needle.speed = reached->needleSpeed; });
}

void UIScoring::Update() {
  if (!arrowAnimator || !arrowAnimator->enabled()) return;
  // Unscaled, so slow motion does not lengthen the wait. ShootAction disables the animator, which
  // ends this count.
  _swingSeconds += engine::Time::unscaledDeltaTime();
  if (_swingSeconds >= autoStopSeconds) ShootAction();
}

// Goes on after the press as well, but the needle no longer moves with its animator off, so the
// grade read when the button's tween ends is the one it stopped on.
void UIScoring::LateUpdate() {
  _qualityShoot = QualityAt(FoldedAngle());
}

// Folds the turn so both sides of upright read alike: 350 becomes 10 and 20 stays 20. Angles
// strictly between 90 and 270 are left as they are.
float UIScoring::FoldedAngle() const {
  if (!arrow) return 0;
  float a = std::fabs(arrow->localEulerAngles().z);
  if (a >= 270) a = std::fabs(a - 360);
  return a;
}

QualityShoot UIScoring::QualityAt(float angle) const {
  if (Holds(perfect, angle)) return QualityShoot::Perfect;
  if (Holds(win, angle)) return QualityShoot::Win;
  if (Holds(basic, angle)) return QualityShoot::Basic;
  if (Holds(loose, angle)) return QualityShoot::Loose;
  // A gap between windows keeps the last quality instead of dropping to Loose.
  return _qualityShoot;
}

void UIScoring::ShootAction() {
  // A second press before the first is graded would grade the shot twice.
  if (!arrowAnimator || !arrowAnimator->enabled()) return;
  With(PLAYER, [](Player& runner) { runner.SetIsPreparingShoot(false); });
  arrowAnimator->SetEnabled(false);
  arrowAnimator->SetBool(alreadySet, false);
  With(bShoot, [this](engine::Button& button) {
    // Grading waits for the shrink to finish, 0.1 real seconds later.
    TimingFeedback::PopButton(button, 0.5f).OnComplete([this] { AfterPress(); });
  });
}

void UIScoring::AfterPress() {
  PlaySound("Select3");
  // The unlock minigame's sweep freezes too.
  engine::TweenManager::Of(engine::Engine::Current()).Kill(Minigame::kSweepTweenId, false);
  CheckQualityShoot();
  With(bShoot, [](engine::Button& button) { button.gameObject().SetActive(false); });
  With(GAME, [](Game& flow) { flow.SlowMotion(1); });
  InvokeCallback(kIdleAfterStop, [this] {
    isPlaying = false;
    With(gauge, [](engine::GameObject& dial) { dial.SetActive(false); });
    With(cursor, [](engine::GameObject& needle) { needle.SetActive(false); });
    gameObject().SetActive(false);
  });
}

void UIScoring::CheckQualityShoot() {
  _lastQuality = _qualityShoot;
  switch (_qualityShoot) {
    case QualityShoot::Loose:
      LooseShoot();
      break;
    case QualityShoot::Basic:
      BasicShoot();
      break;
    case QualityShoot::Win:
      WinShoot();
      break;
    case QualityShoot::Perfect:
      PerfectShoot();
      break;
  }
}

void UIScoring::LooseShoot() {
  With(PLAYER, [](Player& runner) { With(runner.character, [](Character& body) { body.Die(); }); });
}

void UIScoring::BasicShoot() {
  engine::Log::Debug(" azer basic");
  TimingFeedback::Miss(GetComponent<engine::RectTransform>());
}

void UIScoring::WinShoot() {
  engine::Log::Debug("azer win");
  TextNiceShot(false);
  PlaySound("NiceTiming");
}

void UIScoring::PerfectShoot() {
  engine::Log::Debug("azer perfect");
  TextPerfectShot(false);
  With(PLAYER, [](Player& runner) {
    With(runner.playerFX, [](PlayerFX& fx) { PlayerFX::Show(fx.psSparkle, true); });
  });
  PlaySound("Perfect");
}

void UIScoring::TextNiceShot(bool isReset) {
  Message(isReset, kNiceShot);
}

void UIScoring::TextPerfectShot(bool isReset) {
  Message(isReset, kPerfectShot);
}

// Both tables go through one span, so lists of different lengths share the one message text.
void UIScoring::Message(bool isReset, std::span<const char* const> entries) {
  With(message, [isReset, entries](engine::Text& text) {
    if (isReset)
      MessagePop::Reset(text);
    else
      MessagePop::Show(text, entries, engine::TweenTime::Real);
  });
}

}  // namespace game
