#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace app {

// A fingerprint of the game's state, to tell two runs apart: 16 hex digits of a hash of the
// dump without the fields that follow the wall clock, so that the same seed and the same
// input give the same hash on any machine and at any speed.
class StateHash {
 public:
  static std::string Of(nlohmann::json dump);
};

}  // namespace app
