#pragma once

#include <optional>
#include <string>

namespace app {

class GameSession;

// The headless demo's running commentary: once a second of real time, one line with the
// time, state, level, lives and the distance the player has run since the level began.
class PlayReport {
 public:
  // The line for this frame when a new second has begun, else nothing.
  std::optional<std::string> Tick(GameSession& session);

 private:
  std::optional<float> PlayerZ() const;
  std::optional<int> Lives() const;

  int reportedSecond_ = -1;
  std::optional<float> startZ_;  // where the player stood when the level began
};

}  // namespace app
