/*
 * Runs a timing bar on which the player must press while a sweeping value is near a random target.
 * BeginUnlock sets the round up, and Update starts the sweep and derives the fill, the verdict and
 * the button colour from _t. Press stops the sweep and hands the verdict to AfterPress once the
 * button's pop is over. The sweep and the message run in real time, so slow motion does not
 * stretch them.
 */
#include "game/minigames/Minigame.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Game.h"
#include "game/court/CourtSound.h"
#include "game/court/Player.h"
#include "game/minigames/MessagePop.h"
#include "game/minigames/TimingFeedback.h"

namespace game {

namespace {
constexpr std::array<const char*, 4> kHitWords = {"Nice!", "Unlocked faster!", "Bonus!",
                                                  "Right on time!"};
const glm::vec4 kZoneGreen{0, 1, 0, 1};
const glm::vec4 kCanUnlock{0.2028302f, 1, 0.2028302f, 1};
const glm::vec4 kCannotUnlock{1, 0.2028302f, 0.2028302f, 1};

void PlaySound(const char* name) {
  CourtSound::Play(name, 1, false);
}

float WidthOf(const engine::Image& image) {
  const auto* rect = image.GetComponent<engine::RectTransform>();
  return rect ? rect->rect().width() : 0;
}

engine::TweenManager& Tweens() {
  return engine::TweenManager::Of(engine::Engine::Current());
}
}  // namespace

void Minigame::Reflect(engine::TypeBuilder<Minigame>& t) {
  t.Field("bUnlock", &Minigame::bUnlock)
      .Field("Cursor", &Minigame::Cursor)
      .Field("ZoneCorrect", &Minigame::ZoneCorrect)
      .Field("bUnlockColor", &Minigame::bUnlockColor)
      .Field("BarUnlockFillamount", &Minigame::BarUnlockFillamount)
      .Field("BarZoneCorrect", &Minigame::BarZoneCorrect)
      .Field("ZoneCorrectColor", &Minigame::ZoneCorrectColor)
      .Field("text", &Minigame::text);
}

void Minigame::BeginUnlock() {
  PlaySound("SlowMotion");
  // The old sweep has to stop before _t is zeroed below, or it would go on writing its own values.
  StopSweep();
  _canUnlock = false;
  _pressed = false;
  With(ZoneCorrectColor, [](engine::Image& zone) { zone.SetColor(kZoneGreen); });
  const float z = engine::Random::Range(kTargetMin, kTargetMax);
  With(BarZoneCorrect, [this, z](engine::Image& bar) {
    // The bar's fill amount is also where the target is stored: target() reads it back for the
    // window test.
    bar.SetFillAmount(z);
    const float w = WidthOf(bar);
    With(ZoneCorrect, [w, z](engine::RectTransform& zone) {
      zone.SetSizeDelta({w / 5, kZoneHeight});
      // Turns a fraction of the width into an offset from the bar's middle: for a width of 500 and
      // a target of 0.7, 350 - 250 = 100.
      zone.SetAnchoredPosition({w * z - 0.5f * w, 0});
    });
  });
  // Zero, together with the cleared _pressed, is what makes the next Update start a sweep.
  _t = 0;
  With(bUnlock, [](engine::Button& button) {
    button.gameObject().SetActive(true);
    TimingFeedback::PopButton(button, 1);
  });
}

void Minigame::Reset() {
  BeginUnlock();
  TextNiceShot(true);
}

void Minigame::Start() {
  With(bUnlock, [this](engine::Button& button) { button.onClick.Add([this] { Press(); }); });
}

void Minigame::Update() {
  FollowFill();
  // The sweep ends back at 0 after its loops, so a new one starts; a pressed bar stays.
  if (_t == 0 && !_pressed) MiniGame();
  With(BarUnlockFillamount, [this](engine::Image& fill) { fill.SetFillAmount(_t); });
  _canUnlock = InWindow(_t);
  With(bUnlockColor,
       [this](engine::Image& colour) { colour.SetColor(_canUnlock ? kCanUnlock : kCannotUnlock); });
}

void Minigame::OnDisable() {
  StopSweep();
  // The pop's completion calls back into this object, so tweens on the button end together with
  // the sweep.
  With(bUnlock, [](engine::Button& button) { Tweens().Kill(button.transform()); });
}

float Minigame::target() const {
  // Without a bar the target counts as 0, so the window lies around the start of the sweep.
  return BarZoneCorrect ? BarZoneCorrect->fillAmount() : 0;
}

bool Minigame::InWindow(float t) const {
  const float z = target();
  return z - kHalfWindow <= t && t <= z + kHalfWindow;
}

void Minigame::MiniGame() {
  Tweens()
      .To(
          *this, [this] { return _t; }, [this](float t) { _t = t; }, 1.0f, kSweepSeconds)
      .SetEase(engine::EaseType::Linear)
      .SetLoops(kSweepLoops, engine::LoopType::Yoyo)
      .SetId(kSweepTweenId)
      .SetUpdate(engine::TweenPass::Frame, engine::TweenTime::Real);
}

// The bar freezes where the press found it, and what the button's colour showed then is the
// verdict; the rest follows the button's pop.
void Minigame::Press() {
  // The button stays visible during its pop, so further clicks can arrive and must not change the
  // verdict.
  if (_pressed) return;
  _pressed = true;
  const bool hit = _canUnlock;
  StopSweep();
  With(PLAYER, [](Player& runner) { runner.SetIsPreparingShoot(false); });
  With(bUnlock, [this, hit](engine::Button& button) {
    TimingFeedback::PopButton(button, 0.5f).OnComplete([this, hit] { AfterPress(hit); });
  });
}

void Minigame::AfterPress(bool hit) {
  PlaySound("Select3");
  if (hit) {
    TextNiceShot(false);
    PlaySound("NiceTiming");
    // Listeners for a hit run before the button and this object are hidden.
    _onHit.Invoke();
  } else {
    TimingFeedback::Miss(GetComponent<engine::RectTransform>());
  }
  With(bUnlock, [](engine::Button& button) { button.gameObject().SetActive(false); });
  With(GAME, [](Game& flow) { flow.SlowMotion(1); });
  // Hiding waits so that the message or the miss effect can be seen; turning the object off then
  // leads to OnDisable.
  InvokeCallback(kHideAfterPress, [this] { gameObject().SetActive(false); });
}

void Minigame::TextNiceShot(bool isReset) {
  With(text, [isReset](engine::Text& message) {
    if (isReset)
      MessagePop::Reset(message);
    else
      MessagePop::Show(message, kHitWords, engine::TweenTime::Real);
  });
}

void Minigame::FollowFill() {
  if (!BarUnlockFillamount || !Cursor) return;
  const float w = WidthOf(*BarUnlockFillamount);
  // The same mapping as the target zone's, so cursor and zone line up: a quarter of a 400 wide bar
  // gives 100 - 200 = -100.
  Cursor->SetAnchoredPosition({w * BarUnlockFillamount->fillAmount() - 0.5f * w, kCursorDrop});
}

void Minigame::StopSweep() {
  // The sweep is found by its id, so no handle to the tween has to be kept.
  Tweens().Kill(kSweepTweenId);
}

}  // namespace game
