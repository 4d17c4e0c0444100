#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace Vantor::GameUtils {

// Remembers when each song and key last played, so that a burst of the same effect (many
// contacts in one step) plays once.
class EffectThrottle {
 public:
  // False while the same song and key played less than `delta` seconds before `now`.
  bool Allows(std::string_view song, std::string_view key, double now, float delta) const;
  void Played(std::string_view song, std::string_view key, double now);
  // Makes room for a song played without a key, as never played yet, so that its first play
  // allocates nothing.
  void Expect(std::string_view song);

 private:
  using Key = std::pair<std::string, std::string>;
  using View = std::pair<std::string_view, std::string_view>;
  // Looks keys up by view, so that a known effect costs no allocation.
  struct Less {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return View(a.first, a.second) < View(b.first, b.second);
    }
  };

  std::map<Key, double, Less> lastPlayed_;
};

}  // namespace Vantor::GameUtils
