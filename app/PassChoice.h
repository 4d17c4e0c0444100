#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace app {

// Whether a pass takes the autoplay bot's player on. The ball goes to the ally nearest the
// player, and the catch swaps the two: the player lands where that ally stood, after running
// on through the throw. An ally alongside or behind puts it back among the opponents it has just
// got past, so only one standing well ahead is worth the pass.
class PassChoice {
 public:
  // How far ahead of the player the receiver must stand.
  static constexpr float kAllyAhead = 1.5f;

  // The player on the court floor (x, z), the allies where they stand; facing +1 toward growing
  // z, -1 the other way.
  static bool LandsAhead(glm::vec2 player, float facing, const std::vector<glm::vec3>& allies);
};

}  // namespace app
