/*
 * Keeps the last play time of each song and key in one map; Allows only reads it, so nothing is
 * throttled until Played records a time.
 */
#include "game/services/EffectThrottle.h"

#include <limits>

namespace Vantor::GameUtils {

bool EffectThrottle::Allows(std::string_view song, std::string_view key, double now,
                            float delta) const {
  const auto found = lastPlayed_.find(View(song, key));
  return found == lastPlayed_.end() || now - found->second >= delta;
}

void EffectThrottle::Played(std::string_view song, std::string_view key, double now) {
  const auto found = lastPlayed_.find(View(song, key));
  if (found != lastPlayed_.end())
    found->second = now;
  else
    lastPlayed_.emplace(Key(song, key), now);
}

void EffectThrottle::Expect(std::string_view song) {
  // Minus infinity lies infinitely far before any finite now, so Allows passes the first play.
  if (lastPlayed_.find(View(song, "")) == lastPlayed_.end())
    lastPlayed_.emplace(Key(song, ""), -std::numeric_limits<double>::infinity());
}

}  // namespace Vantor::GameUtils
