#include "app/PassChoice.h"

#include <glm/geometric.hpp>

namespace app {

bool PassChoice::LandsAhead(glm::vec2 player, float facing, const std::vector<glm::vec2>& allies) {
  const glm::vec2* receiver = nullptr;
  for (const glm::vec2& ally : allies)
    if (!receiver || glm::distance(ally, player) < glm::distance(*receiver, player))
      receiver = &ally;
  return receiver && (receiver->y - player.y) * facing >= kAllyAhead;
}

}  // namespace app
