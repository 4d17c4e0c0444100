#pragma once

#include <map>
#include <string>

#include "app/BotRandom.h"

namespace app {

// A person's finger now and then misses the button it meant to press, and takes a moment to
// try again.
class ButtonFumbles {
 public:
  ButtonFumbles(float chance, double seconds) : chance_(chance), seconds_(seconds) {}

  // Whether a press of `button` meant at `now` (seconds) comes off.
  bool Lands(const std::string& button, double now, BotRandom& dice);

 private:
  float chance_;
  double seconds_;
  std::map<std::string, double> retryAt_;
};

}  // namespace app
