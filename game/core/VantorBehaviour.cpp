/*
 * Fills and serves the shared registry that game behaviours use to reach each other, and runs
 * their delayed actions and keyboard sessions. Awake fills the static handles by walking the
 * scene's roots, and the accessors only read them, so a subclass that overrides Awake calls this
 * one before using them. Delays and keyboard input both run as routines on the behaviour that
 * started them.
 */
#include "game/core/VantorBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/frame/Engine.h"
#include "engine/input/KeyboardService.h"
#include "game/core/Cam.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/core/ResourcesManager.h"
#include "game/court/Player.h"
#include "game/services/VantorManager.h"

namespace game {

Game* VantorBehaviour::game() const {
  return GAME.get();
}
DataManager* VantorBehaviour::dataManager() const {
  return DATAMANAGER.get();
}
ResourcesManager* VantorBehaviour::resourcesManager() const {
  return RESOURCESMANAGER.get();
}
Vantor::GameUtils::VantorManager* VantorBehaviour::vantorManager() const {
  return VANTORMANAGER.get();
}
engine::GameObject* VantorBehaviour::level() const {
  const Game* flow = game();
  return flow && flow->map ? &flow->map->gameObject() : nullptr;
}
Player* VantorBehaviour::player() const {
  return PLAYER.get();
}
Cam* VantorBehaviour::cam() const {
  return CAM.get();
}

// VANTORMANAGER is left out because it comes from its own instance pointer, not from the scan; a
// missing one must not cause a rescan.
bool VantorBehaviour::IsInit() {
  return GAME && DATAMANAGER && RESOURCESMANAGER && PLAYER && CAM;
}

namespace {
// Fills an empty (or dead) field with the first T in the root's subtree, inactive included.
template <class T>
void FillFrom(engine::Ref<T>& field, const engine::GameObject& root) {
  if (!field) field = root.GetComponentInChildren<T>(true);
}
}  // namespace

// Handles already filled are kept, and the walk stops at the first root that completes the set.
// While one of the five is missing, each later Awake scans again.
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

void VantorBehaviour::OnApplicationQuit() {
  isQuitting = true;
}

// The flag belongs to this object, so an override of OnApplicationQuit has to call the base, or
// the hook below would run during shutdown.
void VantorBehaviour::OnDestroy() {
  if (!isQuitting) OnDestroyNotQuitting();
}

void VantorBehaviour::InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme) {
  StartRoutine(DelayedAction(delay, std::move(lambda), unscaleTIme, kAnyAttempt));
}

// The attempt rides in the routine rather than in a wrapping lambda, which would be too big for
// std::function's own storage and cost an allocation per call.
void VantorBehaviour::InvokeInLevel(float delay, std::function<void()> lambda, bool unscaleTIme) {
  // The attempt is read now, at scheduling time, not when the delay ends. Without a Game the
  // action is tied to no attempt.
  const Game* flow = GAME.get();
  StartRoutine(
      DelayedAction(delay, std::move(lambda), unscaleTIme, flow ? flow->attempt() : kAnyAttempt));
}

engine::Routine VantorBehaviour::DelayedAction(float delay, std::function<void()> lambda,
                                               bool unscaled, int attempt) {
  if (unscaled) {
    co_await engine::WaitForSecondsRealtime(delay);
  } else {
    co_await engine::WaitForSeconds(delay);
  }
  // An action queued in attempt 3 runs only if attempt 3 is still current after the wait;
  // kAnyAttempt skips that test.
  if (attempt == kAnyAttempt || Game::IsAttempt(attempt)) lambda();
}

void VantorBehaviour::OpenKeyboard(std::function<void(const std::string&)> action,
                                   const std::string& text, KeyboardType keyboardType,
                                   bool /*autocorrection*/, bool multiline, bool secure,
                                   bool /*alert*/, const std::string& textPlaceholder,
                                   int characterLimit) {
  _keyboardAction = std::move(action);
  engine::KeyboardService::Options options;
  const bool numeric = keyboardType == KeyboardType::NumberPad ||
                       keyboardType == KeyboardType::NumbersAndPunctuation;
  options.type =
      numeric ? engine::KeyboardService::Type::Numeric : engine::KeyboardService::Type::Default;
  options.multiline = multiline;
  options.secure = secure;
  options.placeholder = textPlaceholder;
  // A negative limit becomes 0 first, since casting -1 to an unsigned size would give a huge
  // number.
  options.characterLimit = static_cast<std::size_t>(std::max(characterLimit, 0));
  _keyboard = engine::KeyboardService::Of(engine::Engine::Current()).Open(text, options);
  if (!_keyboard) return;
  StartRoutine(WatchKeyboard(_keyboard));
}

// The routine holds its own shared pointer, so the session outlives a change of _keyboard. It
// polls once a frame, and a session that ends in a status other than Done drops the text.
engine::Routine VantorBehaviour::WatchKeyboard(
    std::shared_ptr<const engine::KeyboardSession> keyboard) {
  while (keyboard->active()) co_await engine::NextFrame();
  if (keyboard->status() == engine::KeyboardSession::Status::Done && _keyboardAction)
    _keyboardAction(keyboard->text());
}

// Ratio to a 1248 pixel wide layout: a 624 pixel wide screen gives 0.5.
float VantorBehaviour::ScreenScaleW() {
  return static_cast<float>(engine::Screen::width()) / 1248.0f;
}
float VantorBehaviour::ScreenScaleH() {
  return static_cast<float>(engine::Screen::height()) / 2688.0f;
}

}  // namespace game
