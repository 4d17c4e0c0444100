#pragma once

#include <string>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Event.h"
#include "game/core/Game.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// The current group of five levels as points joined by bars; the fifth is the special level.
class UI_BossProgress : public VantorBehaviour {
 public:
  // One point and one bar are built per level of the group.
  static constexpr int kMaxLevelsPerGroup = 100;

  int _levelCount = 5;
  engine::Ref<engine::GameObject> _slidersContainer;
  engine::Ref<engine::GameObject> _pointsContainer;
  engine::Ref<engine::GameObject> _sliderTemplate;
  engine::Ref<engine::GameObject> _pointTemplate;
  std::string _iconPointFill;
  std::string _iconPointDefault;
  std::string _iconBoss;

  static void Reflect(engine::TypeBuilder<UI_BossProgress>& t);

  void Start() override;
  void ShowProgress(bool show);
  void ShowWinLevel();

  const std::vector<engine::Ref<engine::GameObject>>& points() const { return _points; }
  const std::vector<engine::Ref<engine::GameObject>>& sliders() const { return _sliders; }
  // The whole display, as ShowProgress shows and hides it.
  const engine::Ref<engine::GameObject>& container() const { return _container; }

 private:
  void Init();
  void ShowProgress(Game::States state);
  void ClearProgress();
  void ShowLevel();
  static void SetPointIcon(engine::GameObject& point, const std::string& icon);
  static void SetBar(engine::GameObject& bar, float value);
  int GetLevel() const;

  engine::Ref<engine::GameObject> _container;
  std::vector<engine::Ref<engine::GameObject>> _points;
  std::vector<engine::Ref<engine::GameObject>> _sliders;
};

}  // namespace game
