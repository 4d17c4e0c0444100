#pragma once

// Bullet side of the physics folder: included by .cpp files only.

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

// Contacts of two solids from the exact nearest points of their cores (a capsule's segment,
// a ball's centre, a box), which costs a fraction of Bullet's general convex test: the
// figures on the floor and against the obstacles (capsule and box), and the sensor balls
// around the runner and the ball, which reach deep into the figures (ball and capsule) and
// the floor and zones (ball and box). Cores that touch (a capsule sunk past its core) go to
// the general test.
class BulletCoreContact final : public btActivatingCollisionAlgorithm {
 public:
  // On the second solid, its normal pointing to the first; `gap` below zero overlaps.
  struct Contact {
    btVector3 point;
    btVector3 normal;
    btScalar gap = 0;
  };
  // False when the cores touch.
  using Measure = bool (*)(const btCollisionObjectWrapper& first,
                           const btCollisionObjectWrapper& second, Contact& contact);
  static bool CapsuleToBox(const btCollisionObjectWrapper& capsule,
                           const btCollisionObjectWrapper& box, Contact& contact);
  static bool SphereToCapsule(const btCollisionObjectWrapper& sphere,
                              const btCollisionObjectWrapper& capsule, Contact& contact);
  // Also with the centre inside: it leaves by the nearest face.
  static bool SphereToBox(const btCollisionObjectWrapper& sphere,
                          const btCollisionObjectWrapper& box, Contact& contact);

  // For the pair in the measure's order, or swapped (`m_swapped`).
  struct CreateFunc final : btCollisionAlgorithmCreateFunc {
    explicit CreateFunc(Measure measure, bool swapped) : measure(measure) { m_swapped = swapped; }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
    Measure measure;
    btGjkEpaPenetrationDepthSolver depthSolver;
    btConvexConvexAlgorithm::CreateFunc general{&depthSolver};
  };

  BulletCoreContact(btCollisionAlgorithmConstructionInfo& info,
                    const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                    CreateFunc& kind);
  ~BulletCoreContact() override;
  BulletCoreContact(const BulletCoreContact&) = delete;
  BulletCoreContact& operator=(const BulletCoreContact&) = delete;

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
  Measure measure_;
  bool swapped_;  // the measure's second solid comes first
  btPersistentManifold* manifold_ = nullptr;
  btCollisionAlgorithm* general_ = nullptr;  // for cores that touch, sharing the manifold
};

}  // namespace engine
