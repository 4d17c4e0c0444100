#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class KeyboardSession;
}

namespace Vantor::GameUtils {
class VantorManager;
}

namespace game {

class Game;
class DataManager;
class ResourcesManager;
class Player;
class Cam;

// Base of every game behaviour: the registry of the game's single objects (filled by a scene
// scan in the first creation hook that finds them), delayed actions, screen scale factors and
// a destruction hook that stays quiet when the application quits.
class VantorBehaviour : public engine::Behaviour {
  ENGINE_COMPONENT(VantorBehaviour, engine::Behaviour);

 public:
  static inline engine::Ref<Game> GAME;
  static inline engine::Ref<DataManager> DATAMANAGER;
  static inline engine::Ref<ResourcesManager> RESOURCESMANAGER;
  static inline engine::Ref<Vantor::GameUtils::VantorManager> VANTORMANAGER;
  static inline engine::Ref<Player> PLAYER;
  static inline engine::Ref<Cam> CAM;

  Game* game() const;
  DataManager* dataManager() const;
  ResourcesManager* resourcesManager() const;
  Vantor::GameUtils::VantorManager* vantorManager() const;
  Player* player() const;
  Cam* cam() const;
  // The level being played's object, under which effects shown in play go, so that they go
  // with it; null before a level is built.
  engine::GameObject* level() const;

  // Runs `lambda` once after `delay` seconds of game time (of real time when `unscaleTIme`),
  // never inside this call; dropped if this behaviour's object is deactivated or destroyed.
  void InvokeCallback(float delay, std::function<void()> lambda, bool unscaleTIme = false);
  // The same, for what belongs to the level being played: dropped as well once that attempt
  // has ended (back on Home or into a new level), so it cannot land in the next one.
  void InvokeInLevel(float delay, std::function<void()> lambda, bool unscaleTIme = false);

  static float ScreenScaleW();
  static float ScreenScaleH();

  enum class KeyboardType { Default, ASCIICapable, NumbersAndPunctuation, URL, NumberPad };
  // Opens the platform's on-screen keyboard; `action` gets the text once the user confirms.
  void OpenKeyboard(std::function<void(const std::string&)> action, const std::string& text,
                    KeyboardType keyboardType = KeyboardType::Default, bool autocorrection = true,
                    bool multiline = false, bool secure = false, bool alert = false,
                    const std::string& textPlaceholder = "", int characterLimit = 0);

  void Awake() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // Guarded call on an optional object: does nothing when the handle is empty.
  template <class T, class F>
  static void With(const engine::Ref<T>& ref, F&& action) {
    if (T* target = ref.get()) action(*target);
  }

 protected:
  // OnDestroy when the application is not quitting (a map torn down, an object destroyed in
  // play): the place to reach other objects, which may already be gone while quitting.
  virtual void OnDestroyNotQuitting() {}

  bool isQuitting = false;

 private:
  static bool IsInit();
  static void ScanScene();
  // `attempt` is the level attempt the action belongs to, or kAnyAttempt.
  engine::Routine DelayedAction(float delay, std::function<void()> lambda, bool unscaled,
                                int attempt);
  static constexpr int kAnyAttempt = -1;
  engine::Routine WatchKeyboard(std::shared_ptr<const engine::KeyboardSession> keyboard);

  std::shared_ptr<const engine::KeyboardSession> _keyboard;
  std::function<void(const std::string&)> _keyboardAction;
};

}  // namespace game
