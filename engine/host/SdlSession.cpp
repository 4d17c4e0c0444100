#include "engine/host/SdlSession.h"

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "engine/host/HostError.h"

namespace engine {
namespace {

int sessions = 0;

bool HasDisplay() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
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
}

SdlSession::~SdlSession() {
  if (--sessions == 0) SDL_Quit();
}

}  // namespace engine
