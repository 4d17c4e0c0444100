/*
 * Switches a body's bones between animated and loose, and builds their physics bodies ahead of the
 * first fall.
 */
#include "game/court/RagdollBones.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void RagdollBones::Switch(const Bones& bones, bool loose, const glm::vec3& distance,
                          const glm::vec3& at) {
  // distance.y is ignored: a distance of (2, 7, 1) gives a push of (10, 30, 30).
  const glm::vec3 push{distance.x * 5, 30, distance.z * 30};
  for (std::size_t i = 0; i < bones.size(); ++i) {
    engine::Collider* bone = bones[i].get();
    if (!bone) continue;
    bone->SetEnabled(loose);
    engine::Rigidbody* body = bone->GetComponent<engine::Rigidbody>();
    if (!body) continue;
    body->useGravity = loose;
    body->isKinematic = !loose;
    // The impulse comes after isKinematic is cleared, or the falling bone would not feel it.
    if (i == 0 || i == 6) body->AddImpulseAtPosition(push, at);
  }
}

void RagdollBones::Prepare(const Bones& bones) {
  for (const engine::Ref<engine::Collider>& bone : bones)
    if (engine::Collider* collider = bone.get()) collider->PrepareBody();
}

}  // namespace game
