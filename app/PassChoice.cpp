/*
 * Finds the nearest ally, the first on a tie, and measures its lead along z.
 */
#include "app/PassChoice.h"

#include <glm/geometric.hpp>
#include <optional>

namespace app {

bool PassChoice::LandsAhead(glm::vec2 player, float facing, const std::vector<glm::vec3>& allies) {
  std::optional<glm::vec2> receiver;
  for (const glm::vec3& ally : allies)
    if (const glm::vec2 floor(ally.x, ally.z);
        !receiver || glm::distance(floor, player) < glm::distance(*receiver, player))
      receiver = floor;
  // Facing -1 from z 10, an ally at z 8 leads by 2.
  return receiver && (receiver->y - player.y) * facing >= kAllyAhead;
}

}  // namespace app
