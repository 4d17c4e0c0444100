/*
 * Reduces SDL's mouse, touch and key events to the engine's input queue. source_ is the state that
 * decides what counts: a press is taken only from None, it names the device that owns the pointer,
 * and release or lost focus returns it to None. Positions are scaled to pixels before Send, which
 * also keeps the latest one for a later cancel. SetWindowSize has to run before events are
 * handled, or positions are scaled by the initial 1 x 1 sizes.
 */
#include "engine/host/HostInput.h"

#include <SDL.h>
#include <glm/common.hpp>

#include "engine/input/InputSystem.h"

namespace engine {

void HostInput::SetWindowSize(glm::vec2 windowUnits, glm::vec2 pixels) {
  // At least one unit each way, because FromMouse divides by this; pixels_ is only multiplied and
  // may be zero.
  windowUnits_ = glm::max(windowUnits, glm::vec2(1));
  pixels_ = pixels;
}

// With a window of 800 x 600 units and 1600 x 1200 pixels, a mouse at (100, 50) gives (200, 100).
glm::vec2 HostInput::FromMouse(int x, int y) const {
  return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * pixels_ / windowUnits_;
}

void HostInput::Send(PointerEvent::Kind kind, glm::vec2 pixel) {
  last_ = pixel;
  input_.Push({kind, pixel, 0});
}

void HostInput::Press(Source source, glm::vec2 pixel) {
  source_ = source;
  Send(PointerEvent::Kind::Down, pixel);
}

// finger_ keeps its old id after a release, so the id alone does not prove that a touch is held.
bool HostInput::Tracks(const SDL_Event& touch) const {
  return source_ == Source::Touch && touch.tfinger.fingerId == finger_;
}

void HostInput::Handle(const SDL_Event& event) {
  // SDL's copies of touches carry the touch mouse id; the touch events themselves count.
  const bool fromMouse =
      (event.type == SDL_MOUSEMOTION && event.motion.which != SDL_TOUCH_MOUSEID) ||
      ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
       event.button.which != SDL_TOUCH_MOUSEID);
  const bool mouse = source_ == Source::Mouse;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (fromMouse && source_ == Source::None && event.button.button == SDL_BUTTON_LEFT)
        Press(Source::Mouse, FromMouse(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (fromMouse && mouse)
        Send(PointerEvent::Kind::Move, FromMouse(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      // Releasing another button during a left drag leaves the drag going.
      if (fromMouse && mouse && event.button.button == SDL_BUTTON_LEFT) {
        source_ = Source::None;
        Send(PointerEvent::Kind::Up, FromMouse(event.button.x, event.button.y));
      }
      break;
    case SDL_FINGERDOWN:
      if (source_ == Source::None) {
        finger_ = event.tfinger.fingerId;
        Press(Source::Touch, FromTouch(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (Tracks(event))
        Send(PointerEvent::Kind::Move, FromTouch(event.tfinger.x, event.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (Tracks(event)) {
        source_ = Source::None;
        Send(PointerEvent::Kind::Up, FromTouch(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_KEYDOWN:
      // A held key repeats its key-down event; only the first one counts.
      if (event.key.repeat) break;
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
        input_.PushBack();
      // SDL's key codes of letters and digits are their lower-case ASCII.
      else if (InputSystem::IsKey(event.key.keysym.sym))
        input_.PushKey(static_cast<char>(event.key.keysym.sym));
      break;
    case SDL_WINDOWEVENT:
      // A press the window never sees the end of would stay down for ever.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && source_ != Source::None) {
        source_ = Source::None;
        // A focus event has no position, so the last one sent is used. With source_ already None,
        // a late release of the same press is ignored.
        Send(PointerEvent::Kind::Cancel, last_);
      }
      break;
    default:
      break;
  }
}

}  // namespace engine
