#pragma once

// Bullet side of the physics folder: included by .cpp files only.

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

// Capsule against box, the figures on the court's floor and against its obstacles: the
// closest points of the capsule's core segment and the box, worked out exactly, which costs a
// fraction of Bullet's general convex test. A core that reaches into the box (a capsule sunk
// deeper than its radius) goes to that general test.
class BulletCapsuleBox final : public btActivatingCollisionAlgorithm {
 public:
  struct CreateFunc final : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btConvexConvexAlgorithm::CreateFunc general{&depthSolver};
  };

  BulletCapsuleBox(btCollisionAlgorithmConstructionInfo& info,
                   const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                   bool swapped, btCollisionAlgorithmCreateFunc& general);
  ~BulletCapsuleBox() override;
  BulletCapsuleBox(const BulletCapsuleBox&) = delete;
  BulletCapsuleBox& operator=(const BulletCapsuleBox&) = delete;

  void processCollision(const btCollisionObjectWrapper* body0,
                        const btCollisionObjectWrapper* body1, const btDispatcherInfo& info,
                        btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override {
    if (manifold_) manifolds.push_back(manifold_);
  }

 private:
  btPersistentManifold* manifold_ = nullptr;
  btCollisionAlgorithm* general_ = nullptr;  // for a core inside the box, sharing the manifold
  bool swapped_;                             // the box comes first
};

}  // namespace engine
