/*
 * Steps the Bullet world and keeps every collider it is given housed in a body: solid colliders
 * under a Rigidbody share that Rigidbody's body, while static colliders and triggers get one of
 * their own. Step first moves colliders whose home has changed, then connects joints, settles
 * dormant bodies, simulates, and at last collects and delivers contacts. Joints are held as links
 * whose constraints come and go with their bodies, so a constraint has to be let go before either
 * body is taken out. Bodies taken out are kept with their collider or Rigidbody and renewed when
 * it returns. Queries map Bullet's hits back to colliders through each object's user pointer.
 */
#include "engine/physics/detail/BulletWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {
namespace {
// Colliders and riders of one body at a time: a figure's bones are a dozen.
constexpr std::size_t kPassingRoom = 64;

const BulletBody* BodyOf(const btCollisionObject& object) {
  return static_cast<const BulletBody*>(object.getUserPointer());
}

// Filters before the exact test. An object without a BulletBody is never a hit, and a trigger is
// one only on request.
bool Admits(const btBroadphaseProxy* proxy, bool hitTriggers) {
  const BulletBody* body = BodyOf(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
  return body && (hitTriggers || !body->isTrigger());
}

// The closest hit, with the compound child it hit.
struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, bool hitTriggers)
      : ClosestRayResultCallback(from, to), hitTriggers(hitTriggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Admits(proxy, hitTriggers);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorldSpace) override {
    // Bullet gives a compound child's index as the triangle index; a hit without local info
    // becomes -1. Bullet reports only hits no farther than the closest so far, so the index from
    // the last call belongs to the hit that is kept.
    shapeIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(result, inWorldSpace);
  }
  bool hitTriggers;
  int shapeIndex = -1;
};

// Every collider the probe touches, once each.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const btCollisionObject& probe, bool hitTriggers, std::vector<Collider*>& found)
      : probe(probe), hitTriggers(hitTriggers), found(found) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Admits(proxy, hitTriggers);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                           int indexA, const btCollisionObjectWrapper* b, int,
                           int indexB) override {
    // Bullet also reports points that are merely close; a distance of exactly zero still counts as
    // touching.
    if (point.getDistance() > 0) return 0;
    // Bullet may hand over the probe as either side, so the other side and its child index are
    // picked together.
    const bool probeFirst = a->getCollisionObject() == &probe;
    const BulletBody* body = BodyOf(*(probeFirst ? b : a)->getCollisionObject());
    Collider* collider = body ? body->MemberAt(probeFirst ? indexB : indexA) : nullptr;
    // One pair can give several points, and several children can lead to the same collider.
    if (collider && std::find(found.begin(), found.end(), collider) == found.end())
      found.push_back(collider);
    return 0;
  }
  const btCollisionObject& probe;
  bool hitTriggers;
  std::vector<Collider*>& found;
};
}  // namespace

// The dispatcher, broadphase and solver are passed on as raw pointers, so they must outlive the
// world built on them.
BulletWorld::BulletWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<BulletDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
  // Bullet looks an algorithm up by the first and then the second shape type, so each pair is
  // registered in both orders.
  dispatcher_->registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                           &capsuleBox_);
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                           &boxCapsule_);
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE,
                                           &sphereCapsule_);
  dispatcher_->registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                           &capsuleSphere_);
  dispatcher_->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                           &sphereBox_);
  dispatcher_->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                           &boxSphere_);
  world_->setGravity(btVector3(0, -9.81f, 0));
  // Static bodies sleep; they refresh their bounds themselves when moved or resized.
  world_->setForceUpdateAllAabbs(false);
  for (auto* list : {&released_, &carried_}) list->reserve(kPassingRoom);
  riders_.reserve(kPassingRoom);
}

// Constraints refer to the bodies, so they go first; the bodies go while the Bullet world they
// belong to still exists.
BulletWorld::~BulletWorld() {
  for (Link& link : links_) Disconnect(link);
  links_.clear();
  bodies_.clear();
}

glm::vec3 BulletWorld::gravity() const {
  return ToGlm(world_->getGravity());
}

void BulletWorld::SetGravity(const glm::vec3& gravity) {
  world_->setGravity(ToBullet(gravity));
  // Bullet only tells awake bodies.
  for (auto& body : bodies_) {
    btRigidBody& rigid = body->body();
    // Bodies flagged to disable world gravity are passed over, so that a new value does not start
    // pulling them.
    if (body->mode() == BulletBody::Mode::Dynamic && !(rigid.getFlags() & BT_DISABLE_WORLD_GRAVITY))
      rigid.setGravity(ToBullet(gravity));
  }
}

// The order matters: rehoming can take bodies out and so disconnect their joints, which
// ConnectJoints then makes again before the simulation.
void BulletWorld::Step(float seconds) {
  if (seconds <= 0) return;
  rehome_.clear();
  for (auto& body : bodies_) body->PrepareStep(rehome_);
  // Moved only after the loop above, because Home and Unhome insert into and erase from bodies_.
  for (Collider* collider : rehome_) {
    Unhome(*collider);
    Home(*collider);
  }
  ConnectJoints();
  SettleDormantBodies(seconds);
  // With no substeps allowed, Bullet advances by the whole time at once: 0.02 seconds is one step
  // of 0.02.
  world_->stepSimulation(seconds, 0, seconds);
  for (auto& body : bodies_) body->FinishStep();
  contacts_.Collect(*dispatcher_);
  // Callbacks come last, when no loop over bodies_ is running here that a change to the world
  // could upset.
  contacts_.Deliver();
}

// Searches from the collider's own object upward. A Rigidbody that has no body is passed over, so
// an outer one can be found instead.
Rigidbody* BulletWorld::NearestRigidbody(const Collider& collider) const {
  for (const GameObject* node = &collider.gameObject(); node; node = node->parent()) {
    Rigidbody* rigidbody = node->GetComponent<Rigidbody>();
    if (rigidbody && BulletBody::Of(*rigidbody)) return rigidbody;
  }
  return nullptr;
}

BulletBody& BulletWorld::CreateBody(BulletBody::Mode mode, Transform& anchor, Rigidbody* rigidbody,
                                    std::unique_ptr<BulletBody> kept) {
  auto body = kept ? BulletBody::Renew(std::move(kept), mode, anchor, rigidbody)
                   : std::make_unique<BulletBody>(*world_, mode, anchor, rigidbody);
  // Keeps bodies_ sorted by depth, with equals in order of arrival: a new depth of 1 among 0, 1,
  // 1, 2 goes just before the 2.
  auto at = std::upper_bound(bodies_.begin(), bodies_.end(), body->depth(),
                             [](int depth, const auto& other) { return depth < other->depth(); });
  return **bodies_.insert(at, std::move(body));
}

// The body must be in bodies_. Ownership passes to the caller, and the links stay listed so that
// ConnectJoints can connect them again later.
std::unique_ptr<BulletBody> BulletWorld::TakeBody(BulletBody& body) {
  for (Link& link : links_) {
    if (link.self == &body || link.connected == &body) Disconnect(link);
  }
  const auto found = std::find_if(bodies_.begin(), bodies_.end(),
                                  [&](const auto& owned) { return owned.get() == &body; });
  std::unique_ptr<BulletBody> taken = std::move(*found);
  bodies_.erase(found);
  taken->SetInWorld(false);
  return taken;
}

// A solid collider under a Rigidbody joins its body. Otherwise it gets a body of its own: Static
// for a solid one, BodyTrigger for a trigger under a Rigidbody, StaticTrigger for a trigger
// without one.
void BulletWorld::Home(Collider& collider) {
  Rigidbody* rigidbody = NearestRigidbody(collider);
  if (rigidbody && !collider.isTrigger) {
    BulletBody::Of(*rigidbody)->AddMember(collider);
    return;
  }
  const BulletBody::Mode mode = !collider.isTrigger ? BulletBody::Mode::Static
                                : rigidbody         ? BulletBody::Mode::BodyTrigger
                                                    : BulletBody::Mode::StaticTrigger;
  BulletBody& body =
      CreateBody(mode, collider.transform(), rigidbody, BulletBody::TakeKept(collider));
  body.AddMember(collider);
  body.Enter();
}

// Does nothing for a collider without a body. A body that carries a Rigidbody loses only this
// member; a collider's own body is taken out whole and kept for Home to use again.
void BulletWorld::Unhome(Collider& collider) {
  BulletBody* body = BulletBody::Of(collider);
  if (!body) return;
  if (body->carriesRigidbody()) {
    body->RemoveMember(collider);
  } else {
    body->ReleaseMembers(released_);
    // The list is only scratch here, as the collider is already known.
    released_.clear();
    BulletBody::Keep(collider, TakeBody(*body));
  }
}

void BulletWorld::AddCollider(Collider& collider) {
  if (!BulletBody::Of(collider)) Home(collider);
}

void BulletWorld::Prepare(Collider& collider) {
  if (!BulletBody::Of(collider)) BulletBody::Prepare(*world_, collider);
}

void BulletWorld::RemoveCollider(Collider& collider) {
  contacts_.Forget(collider);
  // Ignored pairs hold plain pointers that the dispatcher follows during a step, so they must go
  // before the collider does.
  dispatcher_->Forget(collider);
  Unhome(collider);
}

void BulletWorld::AddRigidbody(Rigidbody& rigidbody) {
  if (BulletBody::Of(rigidbody)) return;
  const auto mode = rigidbody.isKinematic ? BulletBody::Mode::Kinematic : BulletBody::Mode::Dynamic;
  BulletBody& body =
      CreateBody(mode, rigidbody.transform(), &rigidbody, BulletBody::TakeKept(rigidbody));
  // Must come before the loop below, as NearestRigidbody only finds a Rigidbody that has a body.
  BulletBody::Bind(rigidbody, &body);
  body.Enter();
  // Colliders already in the world under this object now move with it.
  rigidbody.gameObject().GetComponentsInChildren(carried_);
  // carried_ is separate from released_ because Unhome empties released_ while this loop runs.
  for (Collider* collider : carried_) {
    // Colliders not in the world yet are left to AddCollider, and those under a nearer Rigidbody
    // stay with it.
    if (BulletBody::Of(*collider) && NearestRigidbody(*collider) == &rigidbody) {
      Unhome(*collider);
      Home(*collider);
    }
  }
}

void BulletWorld::RemoveRigidbody(Rigidbody& rigidbody) {
  BulletBody* body = BulletBody::Of(rigidbody);
  if (!body) return;
  // Riders are gathered first, since TakeBody erases from bodies_ and would break the loop over
  // it.
  riders_.clear();
  for (auto& other : bodies_) {
    if (other->mode() == BulletBody::Mode::BodyTrigger && other->rigidbody() == &rigidbody)
      riders_.push_back(other.get());
  }
  released_.clear();
  for (BulletBody* rider : riders_) {
    const std::size_t first = released_.size();
    rider->ReleaseMembers(released_);
    // A trigger carries itself alone: its body stays with it.
    std::unique_ptr<BulletBody> taken = TakeBody(*rider);
    // Holds when the rider released exactly one collider: if the list grows from 2 to 3, back() is
    // that collider.
    if (released_.size() == first + 1) BulletBody::Keep(*released_.back(), std::move(taken));
  }
  body->ReleaseMembers(released_);
  // Unbound before any collider is homed again, so that NearestRigidbody passes this one over and
  // looks further out.
  BulletBody::Bind(rigidbody, nullptr);
  BulletBody::Keep(rigidbody, TakeBody(*body));
  // Colliders that stay in the scene become static or join an outer body; the others are
  // on their way out.
  for (Collider* collider : released_) {
    if (collider->isActiveAndEnabled() && collider->gameObject().activeInHierarchy()) {
      Home(*collider);
    } else {
      // These get no new home, so nothing may go on referring to them.
      contacts_.Forget(*collider);
      dispatcher_->Forget(*collider);
    }
  }
}

// Only records the joint. Its constraint is made in the next Step, by which time bodies added
// after the joint can be found too.
void BulletWorld::AddJoint(Joint& joint) {
  joint.world_ = this;
  Link link;
  link.joint = &joint;
  links_.push_back(std::move(link));
}

void BulletWorld::RemoveJoint(Joint& joint) {
  for (Link& link : links_) {
    // The constraint must leave the Bullet world before erasing the link destroys it.
    if (link.joint == &joint) Disconnect(link);
  }
  std::erase_if(links_, [&](const Link& link) { return link.joint == &joint; });
  joint.world_ = nullptr;
}

void BulletWorld::ConnectJoints() {
  for (Link& link : links_) {
    // A broken link is not tried again, which also keeps its error from being logged at every
    // step.
    if (!link.constraint && !link.broken) Connect(link);
  }
}

// Dormant bodies leave the world before the step and woken ones are back, and a joint is in
// it while both its bodies are. A dormant body that a joint ties to a dynamic one stays, so the
// joint still holds.
void BulletWorld::SettleDormantBodies(float seconds) {
  tied_.clear();
  for (const Link& link : links_) {
    // A joint to the world itself keeps no dormant body in.
    if (!link.constraint || !link.connected) continue;
    const auto ties = [&](const BulletBody* to, const BulletBody* dormant) {
      // Only the mode of the other body is asked, not whether it is dormant too. A dormant
      // kinematic body jointed to a dynamic one is listed, and Wanted then keeps it in the world.
      if (to->mode() == BulletBody::Mode::Dynamic && dormant->dormant()) tied_.push_back(dormant);
    };
    ties(link.self, link.connected);
    ties(link.connected, link.self);
  }
  // Constraints leave before their bodies do, so that the solver is not left with one whose body
  // is gone.
  for (Link& link : links_) {
    if (!link.inWorld || (Wanted(link.self) && Wanted(link.connected))) continue;
    world_->removeConstraint(link.constraint.get());
    link.inWorld = false;
  }
  for (auto& body : bodies_) {
    // Static bodies and triggers are not taken out for dormancy.
    if (!body->carriesRigidbody()) continue;
    body->SetInWorld(Wanted(body.get()));
    body->TrackOutside(seconds);
  }
  // Runs after the bodies are settled, so inWorld() already holds for the coming step.
  for (Link& link : links_) {
    if (!link.constraint || link.inWorld || !link.self->inWorld() ||
        (link.connected && !link.connected->inWorld()))
      continue;
    // The `true` turns off collisions between the two jointed bodies.
    world_->addConstraint(link.constraint.get(), true);
    link.inWorld = true;
  }
}

// The world itself (no body) is always there.
bool BulletWorld::Wanted(const BulletBody* body) const {
  return !body || !body->dormant() || std::find(tied_.begin(), tied_.end(), body) != tied_.end();
}

// Ends in one of three ways: a constraint is made, the link is marked broken after an error, or it
// is left untouched to be tried at the next step.
void BulletWorld::Connect(Link& link) {
  const Joint& joint = *link.joint;
  const std::string where = joint.typeName() + " on '" + joint.gameObject().Path() + "'";
  Rigidbody* self = joint.GetComponent<Rigidbody>();
  if (!self) {
    Log::Error(where + " needs a Rigidbody on its object");
    link.broken = true;
    return;
  }
  BulletBody* selfBody = BulletBody::Of(*self);
  if (!selfBody) return;  // waits for its body to enter the world
  BulletBody* connectedBody = nullptr;
  // An empty handle means a joint to the world. A handle that is set but finds no object means the
  // connected body was lost.
  if (joint.connectedBody.Handle() != HandleId{}) {
    Rigidbody* connected = joint.connectedBody.get();
    if (!connected || connected == self) {
      Log::Error(where +
                 (connected ? " is connected to its own body" : " lost its connected body"));
      link.broken = true;
      return;
    }
    connectedBody = BulletBody::Of(*connected);
    if (!connectedBody) return;
  }
  // Made but not yet in the world: SettleDormantBodies adds it once both bodies are there.
  link.constraint =
      joint.CreateConstraint(selfBody->body(), connectedBody ? &connectedBody->body() : nullptr);
  link.self = selfBody;
  link.connected = connectedBody;
}

// Does nothing without a constraint, so it can be called twice. Clearing both bodies keeps the
// link from matching them in TakeBody, and `broken` is left as it was.
void BulletWorld::Disconnect(Link& link) {
  if (!link.constraint) return;
  if (link.inWorld) world_->removeConstraint(link.constraint.get());
  link.inWorld = false;
  link.constraint.reset();
  link.self = nullptr;
  link.connected = nullptr;
}

void BulletWorld::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  BulletBody* body = BulletBody::Of(a);
  // Both colliders need a body, so a pair cannot be ignored before both are in the world.
  if (&a == &b || !body || !BulletBody::Of(b)) return;
  dispatcher_->Ignore(a, b, ignore);
  // The pair's cached contacts would otherwise keep pushing, or keep it from touching again.
  if (ignore) contacts_.Forget(a, b);
  body->Refresh();
}

// Fills `hit` only when it returns true.
bool BulletWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                          RaycastHit& hit, bool hitTriggers) const {
  const float length = glm::length(direction);
  if (length <= 0 || maxDistance <= 0) return false;
  const btVector3 from = ToBullet(origin);
  // The direction need not have unit length: (0, 0, 2) with a maximum of 10 is scaled by 5, so the
  // ray ends 10 away.
  const btVector3 to = ToBullet(origin + direction * (maxDistance / length));
  RayCallback callback(from, to, hitTriggers);
  world_->rayTest(from, to, callback);
  if (!callback.hasHit()) return false;
  const BulletBody* body = BodyOf(*callback.m_collisionObject);
  Collider* collider = body ? body->MemberAt(callback.shapeIndex) : nullptr;
  if (!collider) return false;
  hit.collider = collider;
  hit.point = ToGlm(callback.m_hitPointWorld);
  hit.normal = ToGlm(callback.m_hitNormalWorld);
  // The fraction is of the whole ray, which is maxDistance long: 0.25 of 10 is 2.5.
  hit.distance = callback.m_closestHitFraction * maxDistance;
  return true;
}

std::vector<Collider*> BulletWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                  bool hitTriggers) const {
  std::vector<Collider*> found;
  if (radius <= 0) return found;
  btSphereShape shape(radius);
  // The probe is never added to the world and lives only for this call. It has no user pointer, so
  // it cannot be taken for a body.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
  OverlapCallback callback(probe, hitTriggers, found);
  world_->contactTest(&probe, callback);
  return found;
}

}  // namespace engine
