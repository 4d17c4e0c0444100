#include "game/core/VantorBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "game/core/Cam.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/ResourcesManager.h"
#include "game/court/Player.h"
#include "game/services/VantorManager.h"

namespace game {

Game* VantorBehaviour::game() const { return GAME.get(); }
DataManager* VantorBehaviour::dataManager() const { return DATAMANAGER.get(); }
ResourcesManager* VantorBehaviour::resourcesManager() const { return RESOURCESMANAGER.get(); }
Vantor::GameUtils::VantorManager* VantorBehaviour::vantorManager() const {
  return VANTORMANAGER.get();
}
Player* VantorBehaviour::player() const { return PLAYER.get(); }
Cam* VantorBehaviour::cam() const { return CAM.get(); }

bool VantorBehaviour::IsInit() { return GAME && DATAMANAGER && RESOURCESMANAGER && PLAYER && CAM; }

namespace {
// Fills an empty (or dead) field with the first T in the root's subtree, inactive included.
template <class T>
void FillFrom(engine::Ref<T>& field, const engine::GameObject& root) {
  if (!field) field = root.GetComponentInChildren<T>(true);
}
}  // namespace

void VantorBehaviour::ScanScene() {
  for (const auto& root : engine::Engine::Current().scene().roots()) {
    FillFrom(GAME, *root);
    FillFrom(DATAMANAGER, *root);
    FillFrom(RESOURCESMANAGER, *root);
    FillFrom(PLAYER, *root);
    FillFrom(CAM, *root);
    if (IsInit()) return;
  }
}

void VantorBehaviour::Awake() {
  VANTORMANAGER = Vantor::GameUtils::VantorManager::instance;
  if (!IsInit()) ScanScene();
}

void VantorBehaviour::OnApplicationQuit() { isQuitting = true; }

void VantorBehaviour::OnDestroy() {
  if (!isQuitting) OnDestroyNotQuitting();
}

void VantorBehaviour::InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme) {
  StartRoutine(DelayedAction(delay, std::move(lambda), unscaleTIme));
}

engine::Routine VantorBehaviour::DelayedAction(float delay, std::function<void()> lambda,
                                               bool unscaled) {
  if (unscaled) {
    co_await engine::WaitForSecondsRealtime(delay);
  } else {
    co_await engine::WaitForSeconds(delay);
  }
  lambda();
}

float VantorBehaviour::ScreenScaleW() { return static_cast<float>(engine::Screen::width()) / 1248.0f; }
float VantorBehaviour::ScreenScaleH() {
  return static_cast<float>(engine::Screen::height()) / 2688.0f;
}

}  // namespace game
