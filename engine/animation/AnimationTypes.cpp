/*
 * Registers one component type, Animator; further animation components would be added here.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeBuilder.h"

namespace engine {

void RegisterAnimationTypes() {
  RegisterComponent<Animator>("Animator");
}

}  // namespace engine
