#include "engine/host/SdlSession.h"

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "engine/host/HostError.h"

namespace engine {
namespace {

int sessions = 0;

bool HasDisplay() {
#ifdef __EMSCRIPTEN__
  return true;  // the page's canvas
#else
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
#endif
}

// With no hint SDL falls through to its invisible drivers when the display does not open, and
// the game would run unseen at full speed.
bool OnARealDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name(driver);
  return name != "offscreen" && name != "dummy" && name != "evdev";
}

std::string DisplayName() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return x11 ? std::string("DISPLAY=") + x11
             : std::string("WAYLAND_DISPLAY=") + (wayland ? wayland : "");
}

}  // namespace

SdlSession::SdlSession(bool preferOffscreen) {
  if (sessions++ > 0) return;
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  const bool offscreen =
      chosen ? std::string(chosen) == "offscreen" : (preferOffscreen || !HasDisplay());
  // A hint outlives SDL_Quit: the next session decides afresh.
  if (offscreen) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    sessions = 0;
    throw HostError(std::string("SDL could not start: ") + SDL_GetError());
  }
  if (!offscreen && !chosen && !OnARealDisplay()) {
    SDL_Quit();
    sessions = 0;
    throw HostError("the display does not open (" + DisplayName() + ")");
  }
}

SdlSession::~SdlSession() {
  if (--sessions == 0) SDL_Quit();
}

}  // namespace engine
