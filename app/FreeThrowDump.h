#pragma once

#include <nlohmann/json.hpp>

#include "app/GameView.h"

namespace app {

// A free-throw series as a user sees it: the spot, the shots taken and their results, the
// scoreboard's markers, whether the aim line is up and the button can be pressed, and how far
// the aim is off the basket (what the line's colour shows).
class FreeThrowDump {
 public:
  static nlohmann::json Series(const GameView::FreeThrow& series);
};

}  // namespace app
