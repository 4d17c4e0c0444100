/*
 * Decides whether a meant press lands: a missed button keeps failing, without a new roll, until
 * its retry time.
 */
#include "app/ButtonFumbles.h"

namespace app {

bool ButtonFumbles::Lands(const std::string& button, double now, BotRandom& dice) {
  if (chance_ <= 0) return true;
  if (const auto retry = retryAt_.find(button); retry != retryAt_.end() && now < retry->second)
    return false;
  if (!dice.Chance(chance_)) return true;
  retryAt_[button] = now + seconds_;
  return false;
}

}  // namespace app
