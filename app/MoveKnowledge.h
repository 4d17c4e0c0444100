#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace app {

// The moves a person knows: one whose button they have watched on the HUD for a while. A
// button never shown is a move they do not know they have.
class MoveKnowledge {
 public:
  // Looks further apart than this have no HUD between them (the screens between levels).
  static constexpr double kLongestLook = 0.5;

  explicit MoveKnowledge(double learnSeconds) : learnSeconds_(learnSeconds) {}

  // The dump's `abilities` as the player saw them at `now` (real seconds).
  void Watch(const nlohmann::json& abilities, double now);
  bool Knows(const std::string& type) const;

 private:
  double learnSeconds_;
  std::optional<double> lastLook_;
  std::map<std::string, double> watched_;  // seconds each move's button has been seen
};

}  // namespace app
