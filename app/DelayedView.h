#pragma once

#include <deque>
#include <nlohmann/json.hpp>

namespace app {

// What a person sees of the game: the dumps as they come, each seen `delay` seconds of real
// time after it was taken, as a person takes that long to react to what the screen shows.
class DelayedView {
 public:
  explicit DelayedView(double delaySeconds) : delay_(delaySeconds) {}

  // Takes the dump of now (its `realTime` says when).
  void Take(nlohmann::json dump);
  // The dump taken last; only after a Take.
  const nlohmann::json& latest() const { return line_.back(); }
  // The newest dump at least the delay old: what the player sees now; null while none is.
  const nlohmann::json& seen() const;

 private:
  static double TakenAt(const nlohmann::json& dump) { return dump["realTime"].get<double>(); }

  double delay_;
  std::deque<nlohmann::json> line_;
};

}  // namespace app
