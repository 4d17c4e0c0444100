#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "game/services/ScriptedAdProvider.h"

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace app {

class GameSession;

// The driver's way into the game, as a person's: one finger on the screen and the outcome of
// the next advert. The script runner and the autoplay bot both act through it alone.
class DriverInput {
 public:
  using AdvertOutcome = Vantor::GameUtils::ScriptedAdProvider::Outcome;
  using AdvertResult = Vantor::GameUtils::ScriptedAdProvider::Result;

  explicit DriverInput(GameSession& session) : session_(session) {}

  // The active button of that name; "bPlay|bNoThanks" names alternatives, the first that is
  // active wins (the home screen shows one or the other).
  static engine::Button* ActiveButton(GameSession& session, const std::string& names);
  static std::string ActiveButtonNames(GameSession& session);

  // Presses and releases the active button at its centre, a frame each; false when none of
  // that name is active.
  bool Tap(const std::string& names);
  // Where a pan starts: low in the middle of the screen, where the court is and no button sits.
  static glm::vec2 PanStart();
  // A one-finger pan over that many frames, as `drag` does.
  void Drag(glm::vec2 offset, int frames);

  // The finger as the bot holds it between frames; each only queues the event.
  void Press(glm::vec2 at);
  void MoveTo(glm::vec2 at);
  void Release();
  bool pressed() const { return pressed_; }
  glm::vec2 finger() const { return finger_; }

  // The outcome of the next advert; false when the adverts of this run are not scripted.
  static bool QueueAdvert(AdvertOutcome outcome);
  // Adverts still queued (0 when they are not scripted).
  static std::size_t QueuedAdverts();

 private:
  GameSession& session_;
  bool pressed_ = false;
  glm::vec2 finger_{0, 0};
};

}  // namespace app
