#include "game/core/TutoGame.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/court/PanController.h"
#include "game/court/Player.h"

namespace game {

void TutoGame::Awake() {
  VantorBehaviour::Awake();
  gameObject().SetActive(true);
}

void TutoGame::Start() {
  const int level = dataManager() ? dataManager()->GetLevel() : DataManager::DEFAULT_LEVEL;
  if (level > 1) {
    engine::GameObject::Destroy(&gameObject());
    return;
  }
  if (engine::PanGesture* pan = Pan())
    _panListener =
        pan->AddHandler([this](engine::PanGesture& gesture) { DestroyOnTouch(gesture); });
}

engine::PanGesture* TutoGame::Pan() const {
  const Game* flow = game();
  const PanController* steering = flow ? flow->panController.get() : nullptr;
  return steering ? steering->pan.get() : nullptr;
}

// Short strokes count together: a player who steers in small nudges has steered too.
void TutoGame::DestroyOnTouch(engine::PanGesture& gesture) {
  if (!gesture.executing() || !Game::IsPlaying()) return;
  _steered += std::abs(gesture.DeltaX());
  if (_steered >= kDragDistance || std::abs(gesture.DistanceX()) >= kDragDistance)
    engine::GameObject::Destroy(&gameObject());
}

// At the shot the hint's moment has passed, and it would lie over the gauge.
void TutoGame::Update() {
  const Player* runner = player();
  if (runner && (runner->IsScoring() || runner->IsPreparingShoot()))
    engine::GameObject::Destroy(&gameObject());
}

void TutoGame::OnDestroyNotQuitting() {
  // The token is still 0 when Start destroyed the object before subscribing.
  if (engine::PanGesture* pan = Pan(); pan && _panListener) pan->RemoveHandler(_panListener);
  _panListener = 0;
}

}  // namespace game
