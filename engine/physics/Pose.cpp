/*
 * Reads a transform's pose in the world, or composes it from local values up to a chosen ancestor.
 */
#include "engine/physics/Pose.h"

#include "engine/core/Transform.h"

namespace engine {

Pose Pose::World(const Transform& transform) {
  return {transform.position(), transform.rotation(), transform.lossyScale()};
}

Pose Pose::Between(const Transform& transform, const Transform* ancestor) {
  if (&transform == ancestor) return {};
  Pose pose{transform.localPosition(), transform.localRotation(), transform.localScale()};
  bool composed = false;
  for (const Transform* node = transform.parent(); node && node != ancestor;
       node = node->parent()) {
    // Scale, then turn, then shift: under an unturned parent at x 10 with scale 2, a child at x 3
    // lands at 10 + 2 * 3 = 16.
    pose.position =
        node->localPosition() + node->localRotation() * (node->localScale() * pose.position);
    pose.rotation = node->localRotation() * pose.rotation;
    pose.scale = node->localScale() * pose.scale;
    composed = true;
  }
  // A local rotation is unit already; only products drift.
  if (composed) pose.rotation = glm::normalize(pose.rotation);
  return pose;
}

}  // namespace engine
