#include "game/opponents/Opponent.h"

namespace game {

void Opponent::DoRagdoll(bool /*isRagdoll*/, const glm::vec3& /*direction*/,
                         engine::Transform& /*from*/) {}

void Opponent::Shock() {}

}  // namespace game
