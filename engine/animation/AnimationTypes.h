#pragma once

namespace engine {

// Registers the animation components and their designer fields.
void RegisterAnimationTypes();

}  // namespace engine
