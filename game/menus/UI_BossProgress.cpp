/*
 * Builds a row of paired points and bars, one pair per level of the group, and repaints it as the
 * game changes state. Start picks the object to show and hide, then Init creates the pairs, paints
 * the stored progress and subscribes to state changes. From then on a win animates one bar, while
 * other states clear the row and paint it again. Both lists are filled in the same loop, so one
 * index addresses the same level in each.
 */
#include "game/menus/UI_BossProgress.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "game/core/DataManager.h"

namespace game {

void UI_BossProgress::Reflect(engine::TypeBuilder<UI_BossProgress>& t) {
  t.Field("_levelCount", &UI_BossProgress::_levelCount, 1, kMaxLevelsPerGroup)
      .Field("_slidersContainer", &UI_BossProgress::_slidersContainer)
      .Field("_pointsContainer", &UI_BossProgress::_pointsContainer)
      .Field("_sliderTemplate", &UI_BossProgress::_sliderTemplate)
      .Field("_pointTemplate", &UI_BossProgress::_pointTemplate)
      .Field("_iconPointFill", &UI_BossProgress::_iconPointFill)
      .Field("_iconPointDefault", &UI_BossProgress::_iconPointDefault)
      .Field("_iconBoss", &UI_BossProgress::_iconBoss);
}

void UI_BossProgress::Start() {
  // The first child is what gets hidden, so the object carrying this component stays active.
  if (!gameObject().children().empty()) _container = gameObject().children().front().get();
  Init();
}

void UI_BossProgress::Init() {
  if (!_pointTemplate || !_sliderTemplate || !_pointsContainer || !_slidersContainer) return;
  // GetLevel divides by this count and the boss step below takes the last point, so a group
  // without levels must stop here.
  if (_levelCount <= 0) {
    engine::Log::Error(gameObject().Path() + ": UI_BossProgress._levelCount is " +
                       std::to_string(_levelCount) + "; a group needs at least one level");
    return;
  }
  for (int i = 0; i < _levelCount; ++i) {
    _points.push_back(engine::GameObject::Instantiate(*_pointTemplate, _pointsContainer.get()));
    _sliders.push_back(engine::GameObject::Instantiate(*_sliderTemplate, _slidersContainer.get()));
  }
  // The last point keeps the boss icon for good: the repainting loops stop at _levelCount - 1.
  engine::GameObject& boss = *_points.back();
  SetPointIcon(boss, _iconBoss);
  if (!boss.children().empty()) {
    engine::Transform& visual = boss.children().front()->transform();
    // Scale and shift are relative to the template's own values, so they must be applied only once
    // per point.
    visual.SetLocalScale(visual.localScale() * 2.0f);
    visual.SetLocalPosition(visual.localPosition() + glm::vec3(50, 0, 0));
  }
  ShowLevel();
  With(GAME, [this](Game& flow) {
    flow.onStateChange().Add([this](Game::States state) { ShowProgress(state); });
  });
}

void UI_BossProgress::ShowProgress(bool show) {
  With(_container, [show](engine::GameObject& container) { container.SetActive(show); });
}

void UI_BossProgress::ShowProgress(Game::States state) {
  // During play the court is the picture: the dots would hide the hoop and the aim.
  ShowProgress(state != Game::States::Playing && state != Game::States::Skin);
  if (state == Game::States::Win) {
    ShowWinLevel();
    return;
  }
  // ShowLevel only fills, so without this the full bars of a finished group would remain when the
  // next one starts at position 0.
  ClearProgress();
  ShowLevel();
}

int UI_BossProgress::GetLevel() const {
  // Turns the level, counted from 1, into a position in its group: with five levels, level 5 gives
  // 4 and level 6 gives 0 again.
  const int level = dataManager() ? dataManager()->GetLevel() : DataManager::DEFAULT_LEVEL;
  // A stored level below the first counts as the first.
  return _levelCount > 0 ? (std::max(level, 1) - 1) % _levelCount : 0;
}

void UI_BossProgress::SetPointIcon(engine::GameObject& point, const std::string& icon) {
  if (auto* image = point.GetComponentInChildren<engine::Image>(true)) image->SetSprite(icon);
}

void UI_BossProgress::SetBar(engine::GameObject& bar, float value) {
  auto* slider = bar.GetComponentInChildren<engine::Slider>(true);
  if (!slider) return;
  // A fill still running from the last win would otherwise overwrite the value.
  engine::UiTweens::Kill(*slider);
  slider->SetValue(value);
}

void UI_BossProgress::ClearProgress() {
  for (int i = 0; i < static_cast<int>(_sliders.size()); ++i) {
    With(_sliders[static_cast<std::size_t>(i)], [](engine::GameObject& bar) { SetBar(bar, 0); });
    if (i < _levelCount - 1)
      With(_points[static_cast<std::size_t>(i)],
           [this](engine::GameObject& point) { SetPointIcon(point, _iconPointDefault); });
  }
}

void UI_BossProgress::ShowLevel() {
  // Level 3 of five gives 2, so pairs 0 and 1 are filled and the level now being played stays
  // empty.
  const int reached = GetLevel();
  for (int i = 0; i < reached && i < _levelCount - 1 && i < static_cast<int>(_sliders.size());
       ++i) {
    With(_sliders[static_cast<std::size_t>(i)], [](engine::GameObject& bar) { SetBar(bar, 1); });
    With(_points[static_cast<std::size_t>(i)],
         [this](engine::GameObject& point) { SetPointIcon(point, _iconPointFill); });
  }
}

void UI_BossProgress::ShowWinLevel() {
  // The stored level is taken as the one just won, so this must run before that level advances.
  const int won = GetLevel();
  engine::Log::Debug("level progress: won position " + std::to_string(won));
  if (won >= static_cast<int>(_sliders.size())) return;
  engine::GameObject* bar = _sliders[static_cast<std::size_t>(won)].get();
  auto* slider = bar ? bar->GetComponentInChildren<engine::Slider>(true) : nullptr;
  if (!slider) return;
  // The callback gets copies and a Ref instead of this object, and tests the Ref again because a
  // second passes before it runs.
  engine::Ref<engine::GameObject> point = _points[static_cast<std::size_t>(won)];
  const std::string fill = _iconPointFill;
  const std::string boss = _iconBoss;
  engine::UiTweens::SliderValue(*slider, 1, 1).OnComplete([point, fill, boss] {
    if (!point) return;
    auto* image = point->GetComponentInChildren<engine::Image>(true);
    if (image && image->sprite() != boss) image->SetSprite(fill);
  });
}

}  // namespace game
