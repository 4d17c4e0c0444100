/*
 * Turns a driver's wishes into pointer events and queued advert outcomes. Buttons are looked up
 * through the session's census, and events go to the engine's InputSystem, where they wait for a
 * frame. Tap and Drag run the frames they need themselves, while Press, MoveTo and Release leave
 * that to the caller and keep the finger's state between calls.
 */
#include "app/DriverInput.h"

#include <algorithm>
#include <vector>

#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AdsManager.h"
#include "game/services/VantorManager.h"

namespace app {
namespace {

// The session's census has them in the order a search of the scene gives, without a walk
// while the scene's structure stands.
const std::vector<engine::Button*>& ActiveButtons(GameSession& session) {
  session.census().Update(session.engine());
  return session.census().Of<engine::Button>();
}

// Null when the toolkit or its adverts manager is not there, or when the provider is of another
// type.
Vantor::GameUtils::ScriptedAdProvider* ScriptedAdverts() {
  using Provider = Vantor::GameUtils::ScriptedAdProvider;
  auto* toolkit = Vantor::GameUtils::VantorManager::instance.get();
  return toolkit && toolkit->adsManager ? dynamic_cast<Provider*>(&toolkit->adsManager->provider())
                                        : nullptr;
}

}  // namespace

engine::Button* DriverInput::ActiveButton(GameSession& session, const std::string& names) {
  const std::vector<engine::Button*>& buttons = ActiveButtons(session);
  // The order of the names decides, not the order of the buttons. For "bPlay|bNoThanks" the first
  // pass takes 0 to 5 and the second 6 to 15; start is then 16, past the length, and the loop
  // ends.
  for (std::size_t start = 0; start <= names.size();) {
    const std::size_t bar = std::min(names.find('|', start), names.size());
    const std::string name = names.substr(start, bar - start);
    for (engine::Button* button : buttons)
      if (button->gameObject().name == name) return button;
    start = bar + 1;
  }
  return nullptr;
}

std::string DriverInput::ActiveButtonNames(GameSession& session) {
  std::string joined;
  for (engine::Button* button : ActiveButtons(session))
    joined += (joined.empty() ? "" : ", ") + button->gameObject().name;
  return joined.empty() ? "none" : joined;
}

bool DriverInput::Tap(const std::string& names) {
  engine::Button* button = ActiveButton(session_, names);
  // A button without a RectTransform has no place to touch and counts as not found; no frame runs
  // then.
  auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return false;
  const glm::vec2 at = rect->screenRect().center();
  auto& input = engine::InputSystem::Of(session_.engine());
  input.Push({engine::PointerEvent::Kind::Down, at, 0});
  session_.RunFrames(1);
  input.Push({engine::PointerEvent::Kind::Up, at, 0});
  session_.RunFrames(1);
  return true;
}

glm::vec2 DriverInput::PanStart() {
  return {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.62f};
}

void DriverInput::Drag(glm::vec2 offset, int frames) {
  const glm::vec2 start = PanStart();
  // At least one step, which also keeps the division below from being by zero.
  frames = std::max(1, frames);
  Press(start);
  session_.RunFrames(1);
  for (int i = 1; i <= frames; ++i) {
    // Each place is worked out from the start, so rounding does not add up: an offset of 300 over
    // 3 frames gives 100, 200 and 300. With the press and the release the drag takes frames + 2
    // frames.
    MoveTo(start + offset * (static_cast<float>(i) / static_cast<float>(frames)));
    session_.RunFrames(1);
  }
  Release();
  session_.RunFrames(1);
}

void DriverInput::Press(glm::vec2 at) {
  engine::InputSystem::Of(session_.engine()).Push({engine::PointerEvent::Kind::Down, at, 0});
  pressed_ = true;
  finger_ = at;
}

void DriverInput::MoveTo(glm::vec2 at) {
  engine::InputSystem::Of(session_.engine()).Push({engine::PointerEvent::Kind::Move, at, 0});
  finger_ = at;
}

void DriverInput::Release() {
  // The finger lifts where the last Press or MoveTo left it.
  engine::InputSystem::Of(session_.engine()).Push({engine::PointerEvent::Kind::Up, finger_, 0});
  pressed_ = false;
}

bool DriverInput::QueueAdvert(AdvertOutcome outcome) {
  auto* provider = ScriptedAdverts();
  if (provider) provider->Queue(outcome);
  return provider != nullptr;
}

std::size_t DriverInput::QueuedAdverts() {
  const auto* provider = ScriptedAdverts();
  return provider ? provider->queued() : 0;
}

}  // namespace app
