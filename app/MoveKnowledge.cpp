#include "app/MoveKnowledge.h"

namespace app {

void MoveKnowledge::Watch(const nlohmann::json& abilities, double now) {
  const double since = lastLook_ ? now - *lastLook_ : 0.0;
  const double seconds = since > 0 && since <= kLongestLook ? since : 0.0;
  lastLook_ = now;
  if (!abilities.is_array()) return;
  for (const nlohmann::json& ability : abilities) {
    const nlohmann::json& button = ability["button"];
    if (button.is_object() && button["shown"].get<bool>())
      watched_[ability["type"].get<std::string>()] += seconds;
  }
}

bool MoveKnowledge::Knows(const std::string& type) const {
  if (learnSeconds_ <= 0) return true;
  const auto watched = watched_.find(type);
  return watched != watched_.end() && watched->second >= learnSeconds_;
}

}  // namespace app
