#include "game/abilities/Coach.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityButton.h"
#include "game/abilities/MenuGame.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/core/TutoGame.h"

namespace game {

namespace {
// Room between the button's top edge and the bubble's arrow.
constexpr float kBubbleLift = 60;
constexpr float kScreenMargin = 24;

std::string Caption(const AbilityButton& button) {
  const engine::GameObject* caption = button.gameObject().Find("Caption");
  const auto* text = caption ? caption->GetComponent<engine::Text>() : nullptr;
  return text && !text->text().empty() ? text->text() : AbilityName(button.abilityState);
}

bool IsScoringMove(AbilityType type) {
  return type == AbilityType::ShootBasket || type == AbilityType::SuperDunk;
}
}  // namespace

void Coach::Reflect(engine::TypeBuilder<Coach>& t) {
  t.Field("hud", &Coach::hud)
      .Field("bubble", &Coach::bubble)
      .Field("bubbleText", &Coach::bubbleText)
      .Field("stealHint", &Coach::stealHint)
      .Field("shotTimeScale", &Coach::shotTimeScale, 0.05f, 1.0f)
      .Field("bubbleSeconds", &Coach::bubbleSeconds, 0.5f, 30.0f);
}

bool Coach::Taught(const std::string& lesson) const {
  const DataManager* data = dataManager();
  return !data || data->IsTaught(lesson);
}

void Coach::Update() {
  Game* flow = game();
  if (!flow || !Game::IsPlaying()) {
    if (_taught) End(false);
    With(stealHint, [](engine::GameObject& hint) { hint.SetActive(false); });
    return;
  }
  if (flow->attempt() != _attempt) NewAttempt(flow->attempt());
  TeachSteal();
  AbilityButton* next = NextLesson();
  // The shot cannot wait: it takes over from a move's bubble.
  if (_taught && !IsShot() && next && IsScoringMove(next->abilityState)) End(false);
  if (_taught) return Follow();
  // One thing at a time: while the steering hint is up only the shot, which cannot wait.
  const bool steeringTaught = !flow->tutoGame || !flow->tutoGame->gameObject().activeInHierarchy();
  if (next && (steeringTaught || IsScoringMove(next->abilityState))) Begin(*next);
}

void Coach::NewAttempt(int attempt) {
  _attempt = attempt;
  for (int i = 0; i < kAbilityTypeCount; ++i)
    _settled[static_cast<std::size_t>(i)] = Taught(AbilityName(static_cast<AbilityType>(i)));
  _stealTaught = Taught(kStealLesson);
}

// A move is taught the first time its button can be pressed, one at a time, the shot first.
AbilityButton* Coach::NextLesson() const {
  if (!hud) return nullptr;
  AbilityButton* found = nullptr;
  for (const engine::Ref<AbilityButton>& entry : hud->abilityButtons) {
    AbilityButton* button = entry.get();
    const engine::Button* press = button ? button->BAbility() : nullptr;
    if (!press || !press->gameObject().activeInHierarchy() || !press->interactable()) continue;
    if (_settled[static_cast<std::size_t>(button->abilityState)]) continue;
    if (IsScoringMove(button->abilityState)) return button;
    if (!found) found = button;
  }
  return found;
}

void Coach::Begin(AbilityButton& button) {
  _taught = &button;
  _lesson = AbilityName(button.abilityState);
  _shownSeconds = 0;
  ShowBubbleOver(button);
  // The first shot is the one the scoring zone gives little time for: the game waits slowly.
  if (IsShot() && engine::Time::timeScale() == 1) {
    With(GAME, [this](Game& flow) { flow.SlowMotion(shotTimeScale); });
    _slowed = true;
  }
}

bool Coach::IsShot() const {
  return _taught && IsScoringMove(_taught->abilityState);
}

// The bubble hangs over the button, slid sideways as far as the screen's edge needs, its
// arrow still over the button.
void Coach::ShowBubbleOver(AbilityButton& button) {
  engine::GameObject* shown = bubble.get();
  if (!shown) return;
  if (bubbleText) bubbleText->SetText("TAP " + Caption(button) + "!");
  shown->transform().SetParent(&button.transform(), false);
  auto* rect = shown->GetComponent<engine::RectTransform>();
  const auto* own = button.GetComponent<engine::RectTransform>();
  if (rect && own) {
    const float half = rect->sizeDelta().x / 2;
    const float centre = own->referenceRect().center().x;
    const float right = engine::Canvas::kReferenceSize.x - kScreenMargin;
    const float shift = std::clamp(centre, kScreenMargin + half, right - half) - centre;
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 0});
    rect->SetAnchoredPosition({shift, kBubbleLift});
    if (engine::GameObject* arrow = shown->Find("Arrow"))
      if (auto* pointer = arrow->GetComponent<engine::RectTransform>())
        pointer->SetAnchoredPosition({-shift, pointer->anchoredPosition().y});
  }
  shown->SetActive(true);
}

void Coach::Follow() {
  AbilityBase* move = _taught ? _taught->ability.get() : nullptr;
  const engine::Button* press = _taught ? _taught->BAbility() : nullptr;
  if (move && !move->canUse()) return End(true);  // pressed: its cooldown runs
  _shownSeconds += engine::Time::unscaledDeltaTime();
  const bool gone = !press || !press->gameObject().activeInHierarchy() || !press->interactable();
  if (gone || (!IsShot() && _shownSeconds >= bubbleSeconds)) End(false);
}

void Coach::End(bool learned) {
  if (learned) With(DATAMANAGER, [this](DataManager& data) { data.SetTaught(_lesson); });
  _settled[static_cast<std::size_t>(_taught->abilityState)] = true;
  // A press slows the game further for its gauge: only our own slow motion is undone here.
  if (_slowed && engine::Time::timeScale() == shotTimeScale)
    With(GAME, [](Game& flow) { flow.SlowMotion(1); });
  _slowed = false;
  With(bubble, [this](engine::GameObject& shown) {
    shown.SetActive(false);
    shown.transform().SetParent(&transform(), false);
  });
  _taught = nullptr;
  _lesson.clear();
}

// The first defence: how to steal, until the ball is won (the moves come back with it).
void Coach::TeachSteal() {
  const Game* flow = game();
  const Map* level = flow ? flow->map.get() : nullptr;
  const bool defending = level && (level->minigame == Map::TypeGame::Defense ||
                                   level->minigame == Map::TypeGame::Versus);
  const engine::GameObject* moves = hud ? hud->abilityButtonsContainer.get() : nullptr;
  const bool stolen = moves && moves->activeSelf();
  if (defending && stolen && !_stealTaught) {
    _stealTaught = true;
    With(DATAMANAGER, [](DataManager& data) { data.SetTaught(kStealLesson); });
  }
  const bool shown = defending && !stolen && !_stealTaught;
  With(stealHint, [shown](engine::GameObject& hint) {
    if (hint.activeSelf() != shown) hint.SetActive(shown);
  });
}

}  // namespace game
