/*
 * Keeps one Bullet rigid body in step with an anchor transform and the colliders riding on it.
 * Before a step PrepareStep applies changed settings, follows the transform and refits the shapes;
 * after it FinishStep writes a dynamic body's pose back. The body uses a lone collider's shape
 * directly where it can and a compound otherwise, with frame_ holding the shift from anchor to
 * Bullet's origin. A dormant body outside the world only records its local poses, and its
 * transform and velocity are worked out once it enters or they are read.
 */
#include "engine/physics/detail/BulletBody.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {
namespace {
// One bit per mode so that masks can combine them; kEveryGroup is 1 + 2 + 4 + 8 + 16 = 31.
enum Group : int {
  kStaticGroup = 1,
  kStaticTriggerGroup = 2,
  kBodyTriggerGroup = 4,
  kKinematicGroup = 8,
  kDynamicGroup = 16,
  kEveryGroup = 31,
};

// Bullet never pairs kinematic with static bodies by default; these masks let a moving
// trigger see static colliders and a kinematic body see triggers, but keep pairs that
// nothing could report (static with static, kinematic with static or kinematic) out.
int GroupOf(BulletBody::Mode mode) {
  switch (mode) {
    case BulletBody::Mode::Static:
      return kStaticGroup;
    case BulletBody::Mode::StaticTrigger:
      return kStaticTriggerGroup;
    case BulletBody::Mode::BodyTrigger:
      return kBodyTriggerGroup;
    case BulletBody::Mode::Kinematic:
      return kKinematicGroup;
    case BulletBody::Mode::Dynamic:
      return kDynamicGroup;
  }
  return kEveryGroup;
}

// Bullet pairs two bodies only if each one's mask holds the other's group. The static mask is 16 |
// 4 = 20 and the kinematic group is 8, so 20 & 8 = 0 drops that pair.
int MaskOf(BulletBody::Mode mode) {
  switch (mode) {
    case BulletBody::Mode::Static:
      return kDynamicGroup | kBodyTriggerGroup;
    case BulletBody::Mode::StaticTrigger:
      return kDynamicGroup | kKinematicGroup | kBodyTriggerGroup;
    case BulletBody::Mode::Kinematic:
      return kDynamicGroup | kStaticTriggerGroup | kBodyTriggerGroup;
    case BulletBody::Mode::BodyTrigger:
    case BulletBody::Mode::Dynamic:
      return kEveryGroup;
  }
  return kEveryGroup;
}

int DepthOf(const Transform& transform) {
  int depth = 0;
  for (const Transform* up = transform.parent(); up; up = up->parent()) ++depth;
  return depth;
}

// Drag as a decay rate per second, whatever the step: Bullet keeps (1 - damping)^dt.
btScalar DampingFor(float drag) {
  // Drag 2 gives a damping of about 0.865, and half a second then keeps e^-1, about 0.37 of the
  // speed. A negative drag counts as none.
  return 1 - std::exp(-std::max(drag, 0.0f));
}

// Bullet takes a mass of 0 for a body that forces cannot move, so a dynamic body gets at least
// this.
constexpr float kLightest = 1e-3f;
constexpr btScalar kSleepSpeed = 0.1f;
// Transforms from anchor to root that fit without growing the vectors; a deeper chain still works
// but allocates.
constexpr std::size_t kChainRoom = 16;
}  // namespace

// A snapshot of the fields, which ApplySettings compares with the last one to notice a change.
BulletBody::Settings BulletBody::Settings::Of(const Rigidbody& rigidbody) {
  return {rigidbody.mass,
          rigidbody.drag,
          rigidbody.angularDrag,
          rigidbody.useGravity,
          rigidbody.isKinematic,
          {rigidbody.freezeRotationX, rigidbody.freezeRotationY, rigidbody.freezeRotationZ}};
}

BulletBody::BulletBody(btDiscreteDynamicsWorld& world, Mode mode, Transform& anchor,
                       Rigidbody* rigidbody)
    : BulletBody(world, mode, anchor, rigidbody, Storage()) {}

// Takes over the Bullet body and vectors of an earlier object if `storage` has them. The vectors
// are emptied but keep their capacity.
BulletBody::BulletBody(btDiscreteDynamicsWorld& world, Mode mode, Transform& anchor,
                       Rigidbody* rigidbody, Storage storage)
    : world_(world),
      mode_(mode),
      anchor_(&anchor),
      rigidbody_(rigidbody),
      depth_(DepthOf(anchor)),
      compound_(std::make_unique<btCompoundShape>()),
      body_(std::move(storage.body)),
      members_(std::move(storage.members)),
      chain_(std::move(storage.chain)),
      chainBefore_(std::move(storage.chainBefore)) {
  members_.clear();
  members_.reserve(1);  // a body is made for a collider, or soon carries one
  chain_.clear();
  chainBefore_.clear();
  if (carriesRigidbody()) {
    // Set before Configure, which reads mass, damping and locks from it.
    applied_ = Settings::Of(*rigidbody);
    // A ragdoll that goes dormant in play records without growing; bones are often made
    // before they are put under their figure.
    chain_.reserve(kChainRoom);
    chainBefore_.reserve(kChainRoom);
  }
  // The mass of 0 is provisional: Configure sets the real one through UpdateMass.
  const btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, compound_.get());
  if (body_) {
    // Rebuilding at the same address reuses the allocation while no state of the old Bullet body
    // carries over.
    std::destroy_at(body_.get());
    ::new (static_cast<void*>(body_.get())) btRigidBody(info);
  } else {
    body_ = std::make_unique<btRigidBody>(info);
  }
  // MemberHandle gets from a Bullet object back to this one through the pointer.
  body_->setUserPointer(this);
  body_->setSleepingThresholds(kSleepSpeed, kSleepSpeed);
  // Place stores the world pose as the placed one, and for a dynamic body Configure then replaces
  // it with the local pose, so the order matters.
  Place(Pose::World(anchor));
  Configure();
}

BulletBody::~BulletBody() {
  if (inWorld_) world_.removeRigidBody(body_.get());
  // Freed before the members are destroyed, since it points at their shapes.
  body_.reset();
}

void BulletBody::Prepare(btDiscreteDynamicsWorld& world, Collider& collider) {
  // A solid collider under a Rigidbody rides that one's body: it needs only its shape.
  const bool ownBody =
      collider.isTrigger || !collider.gameObject().GetComponentInParent<Rigidbody>();
  if (ownBody && !collider.keptBody_)
    collider.keptBody_ =
        std::make_unique<BulletBody>(world, Mode::Static, collider.transform(), nullptr);
  // Made for a scale of 1; ShapeFor remakes it for the real one when the collider joins a body.
  if (!collider.keptShape_)
    collider.keptShape_ = std::make_unique<BulletShape>(collider.Geometry(glm::vec3(1)));
}

// Builds a new body at the address of a kept one, reusing its allocations. The kept body must be
// out of the world, because its destructor runs after its Bullet body has been moved away.
std::unique_ptr<BulletBody> BulletBody::Renew(std::unique_ptr<BulletBody> kept, Mode mode,
                                              Transform& anchor, Rigidbody* rigidbody) {
  BulletBody* at = kept.release();
  btDiscreteDynamicsWorld& world = at->world_;
  Storage storage{std::move(at->body_), std::move(at->members_), std::move(at->chain_),
                  std::move(at->chainBefore_)};
  at->~BulletBody();
  ::new (static_cast<void*>(at)) BulletBody(world, mode, anchor, rigidbody, std::move(storage));
  return std::unique_ptr<BulletBody>(at);
}

void BulletBody::SetInWorld(bool in) {
  if (in == inWorld_) return;
  if (in) {
    // Owed poses are written before the body enters, as Bullet works out its bounds from the
    // transform on adding it.
    SettleTransforms();
    SettleVelocity();
    world_.addRigidBody(body_.get(), GroupOf(mode_), MaskOf(mode_));
  } else {
    world_.removeRigidBody(body_.get());
  }
  inWorld_ = in;
}

// Read from the mode, not from Bullet's body: dormant bones are many, and this is all of
// theirs a step would touch.
void BulletBody::TrackOutside(float seconds) {
  if (inWorld_ || mode_ != Mode::Kinematic) return;
  // Only the step's length is noted here; SettleVelocity divides by it if the velocity is ever
  // wanted.
  outsideSeconds_ = seconds;
  velocityOwed_ = true;
}

// Turns the recorded poses into Bullet's current and previous transforms, the pair SettleVelocity
// takes the difference of.
void BulletBody::SettleTransforms() {
  if (!transformsOwed_) return;
  transformsOwed_ = false;
  BuildChainedPoses();
  body_->setWorldTransform(Framed(pose_));
  body_->setInterpolationWorldTransform(Framed(poseBefore_));
}

// Derives the speed from the last two poses: a bone that moved 0.1 along x in a step of 0.02 s
// gets 0.1 / 0.02 = 5 units per second.
void BulletBody::SettleVelocity() {
  if (!velocityOwed_) return;
  SettleTransforms();
  velocityOwed_ = false;
  btVector3 linear;
  btVector3 angular;
  btTransformUtil::calculateVelocity(body_->getInterpolationWorldTransform(),
                                     body_->getWorldTransform(), outsideSeconds_, linear, angular);
  body_->setLinearVelocity(linear);
  body_->setAngularVelocity(angular);
}

void BulletBody::Configure() {
  constexpr int kModeFlags =
      btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // Clears just the two flags that depend on the mode and leaves Bullet's others as they are.
  int flags = body_->getCollisionFlags() & ~kModeFlags;
  const bool kinematic = mode_ == Mode::Kinematic || mode_ == Mode::BodyTrigger;
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  body_->setCollisionFlags(flags);
  UpdateMass();
  if (kinematic) {
    // A sleeping kinematic body would not have its moves picked up by Bullet, so it is kept from
    // falling asleep.
    body_->forceActivationState(DISABLE_DEACTIVATION);
    // The next Follow or Track then treats its pose as a placement, so the change of mode gives no
    // speed.
    fresh_ = true;
  }
  if (mode_ != Mode::Dynamic) return;
  // Forced, because a plain state change cannot undo the DISABLE_DEACTIVATION left from a
  // kinematic spell.
  body_->forceActivationState(ACTIVE_TAG);
  body_->setDeactivationTime(0);
  body_->setDamping(DampingFor(applied_.drag), DampingFor(applied_.angularDrag));
  body_->setAngularFactor(btVector3(applied_.freeze[0] ? 0 : 1, applied_.freeze[1] ? 0 : 1,
                                    applied_.freeze[2] ? 0 : 1));
  const int gravityOff = BT_DISABLE_WORLD_GRAVITY;
  body_->setFlags(applied_.useGravity ? body_->getFlags() & ~gravityOff
                                      : body_->getFlags() | gravityOff);
  // The flag only keeps the world from assigning its gravity on entry; what the body already has
  // must be zeroed here.
  if (!applied_.useGravity) body_->setGravity(btVector3(0, 0, 0));
  // Without this the next Follow would compare against an old pose and take the difference for a
  // teleport.
  RememberLocalPose();
}

void BulletBody::ApplySettings() {
  const Settings wanted = Settings::Of(*rigidbody_);
  if (wanted == applied_) return;
  // A dormant body's speed is worked out while its two poses still differ, since Place below makes
  // them equal. That lets a bone turned dynamic carry on with the motion it had.
  SettleVelocity();
  applied_ = wanted;
  // Leaving and re-entering resets Bullet's lists, gravity and filters for the new mode; a
  // dormant body turned dynamic enters here, one turned dormant leaves once its joints have.
  const bool wasInWorld = inWorld_;
  SetInWorld(false);
  const Mode previous = mode_;
  mode_ = applied_.isKinematic ? Mode::Kinematic : Mode::Dynamic;
  // A kinematic body followed its transform until now; a teleport made in the frame of the
  // switch has not reached it yet, so the transform is where it starts.
  if (previous == Mode::Kinematic && mode_ == Mode::Dynamic) Place(Pose::World(*anchor_));
  Configure();
  SetInWorld(wasInWorld || !dormant());
  // Comes after Configure, which sets the mass and inertia that turn these impulses into speed.
  if (mode_ == Mode::Dynamic) ApplyPendingImpulses();
}

void BulletBody::ApplyPendingImpulses() {
  body_->applyCentralImpulse(ToBullet(rigidbody_->pendingImpulse_));
  body_->applyTorqueImpulse(ToBullet(rigidbody_->pendingTorqueImpulse_));
  body_->activate();
  rigidbody_->pendingImpulse_ = rigidbody_->pendingTorqueImpulse_ = glm::vec3(0);
}

// Inertia comes from the shape, so a dynamic body without members gets none and Bullet will not
// turn it. The other modes have mass 0.
void BulletBody::UpdateMass() {
  btVector3 inertia(0, 0, 0);
  if (mode_ == Mode::Dynamic) {
    const btScalar mass = std::max(applied_.mass, kLightest);
    if (!members_.empty()) root().calculateLocalInertia(mass, inertia);
    body_->setMassProps(mass, inertia);
  } else {
    body_->setMassProps(0, inertia);
  }
  body_->updateInertiaTensor();
}

// Without a compound there is exactly one member, since WantsCompound asks for one at any other
// count.
btCollisionShape& BulletBody::root() {
  return compound_ ? static_cast<btCollisionShape&>(*compound_) : members_.front().shape->shape();
}

// A lone member does without a compound if it sits exactly on the anchor or if Bullet's origin may
// move onto it.
bool BulletBody::WantsCompound() const {
  if (members_.size() != 1) return true;
  const Member& sole = members_.front();
  return !MaySitOnMember() &&
         (sole.offset != glm::vec3(0) || sole.rotation != glm::quat(1, 0, 0, 0));
}

// Moving Bullet's origin onto the member moves the centre of mass too, which would change how a
// body turns. That makes no difference without a Rigidbody or with all three axes locked.
bool BulletBody::MaySitOnMember() const {
  return !carriesRigidbody() || (applied_.freeze[0] && applied_.freeze[1] && applied_.freeze[2]);
}

// Bullet's pose moves with the frame, so the anchor stays where it is and a kinematic body
// sees no move.
void BulletBody::UpdateFrame() {
  const btTransform frame = compound_ || members_.empty()
                                ? btTransform::getIdentity()
                                : ToBullet(members_.front().offset, members_.front().rotation);
  if (frame == frame_) return;
  // Owed poses are written with the old frame first, because the rebase below starts from it.
  SettleTransforms();
  // Bullet's pose is anchor * old frame, so multiplying by this leaves anchor * new frame. With
  // the anchor at x 5 and the offset going from 0 to 2, the body moves from 5 to 7.
  const btTransform rebase = frame_.inverse() * frame;
  frame_ = frame;
  onMember_ = !(frame == btTransform::getIdentity());
  body_->setWorldTransform(body_->getWorldTransform() * rebase);
  body_->setInterpolationWorldTransform(body_->getInterpolationWorldTransform() * rebase);
}

void BulletBody::RebuildShape() {
  // Held until the end, as Bullet's body points at the old compound until setCollisionShape.
  std::unique_ptr<btCompoundShape> previous = std::move(compound_);
  if (WantsCompound()) {
    compound_ = std::make_unique<btCompoundShape>(true, static_cast<int>(members_.size()));
    for (Member& member : members_)
      compound_->addChildShape(ToBullet(member.offset, member.rotation), &member.shape->shape());
  }
  body_->setCollisionShape(&root());
  UpdateFrame();
  MarkSoleMember();
  UpdateMass();
  Refresh();
  // Shapes that were replaced are freed only now, when neither the body nor its cached pairs refer
  // to them.
  retired_.clear();
}

// User index 3 says whether indices 1 and 2 hold the one member's handle.
void BulletBody::MarkSoleMember() {
  const bool sole = !compound_ && members_.size() == 1;
  body_->setUserIndex3(sole ? 1 : 0);
  if (!sole) return;
  // MemberHandle casts both parts back to unsigned, so values too large for an int survive the
  // round trip.
  const HandleId id = members_.front().collider->Handle();
  body_->setUserIndex(static_cast<int>(id.index));
  body_->setUserIndex2(static_cast<int>(id.generation));
}

HandleId BulletBody::MemberHandle(const btCollisionObject& object, int shapeIndex) {
  // A lone member is answered from the Bullet object itself; otherwise `shapeIndex` picks the
  // member, and finding none gives an empty handle.
  if (object.getUserIndex3() == 1)
    return {static_cast<std::uint32_t>(object.getUserIndex()),
            static_cast<std::uint32_t>(object.getUserIndex2())};
  const auto* body = static_cast<const BulletBody*>(object.getUserPointer());
  const Collider* collider = body ? body->MemberAt(shapeIndex) : nullptr;
  return collider ? collider->Handle() : HandleId{};
}

void BulletBody::Refresh() {
  if (!inWorld_) return;
  // Cached pairs hold contact algorithms made for the old shape, so they are dropped for Bullet to
  // make new ones.
  world_.getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
      body_->getBroadphaseHandle(), world_.getDispatcher());
  world_.updateSingleAabb(body_.get());
  // A body at rest may have lost its support with the change of shape, so it is woken.
  if (mode_ == Mode::Dynamic) body_->activate(true);
}

// Stores the member's pose relative to the anchor and returns its solid. With an anchor scale of
// 2, a child at x 1 with scale 3 and a centre at x 0.5 gets the offset 2 * (1 + 3 * 0.5) = 5 and a
// world scale of 6. The scale is baked in because Bullet's transform carries none.
ColliderGeometry BulletBody::Measure(Member& member, const glm::vec3& anchorScale,
                                     bool& moved) const {
  const Collider& collider = *member.collider;
  glm::vec3 offset = anchorScale * collider.center;
  glm::quat rotation(1, 0, 0, 0);
  glm::vec3 worldScale = anchorScale;
  if (&collider.transform() != anchor_) {
    const Pose local = Pose::Between(collider.transform(), anchor_);
    offset = anchorScale * (local.position + local.rotation * (local.scale * collider.center));
    rotation = local.rotation;
    worldScale = anchorScale * local.scale;
  }
  moved = offset != member.offset || rotation != member.rotation;
  member.offset = offset;
  member.rotation = rotation;
  return collider.Geometry(glm::abs(worldScale));
}

void BulletBody::AddMember(Collider& collider) {
  Bind(collider, this);
  Member member;
  member.collider = &collider;
  bool moved = false;
  member.shape = ShapeFor(collider, Measure(member, Pose::World(*anchor_).scale, moved));
  members_.push_back(std::move(member));
  // A dormant body wakes at once, so queries see the collider; its joints follow at the step.
  if (carriesRigidbody()) SetInWorld(true);
  // Comes after entering the world, so that Refresh brings the bounds up to date at once.
  RebuildShape();
}

std::unique_ptr<BulletShape> BulletBody::ShapeFor(Collider& collider,
                                                  const ColliderGeometry& geometry) {
  std::unique_ptr<BulletShape> kept = std::move(collider.keptShape_);
  // A kept shape that cannot take the new geometry is freed on return.
  if (kept && kept->Remake(geometry)) return kept;
  return std::make_unique<BulletShape>(geometry);
}

void BulletBody::RemoveMember(Collider& collider) {
  auto found = std::find_if(members_.begin(), members_.end(),
                            [&](const Member& member) { return member.collider == &collider; });
  if (found == members_.end()) return;
  Bind(collider, nullptr);
  // The collider keeps the shape for its next entry, and so it stays alive while RebuildShape
  // moves Bullet's body off it.
  collider.keptShape_ = std::move(found->shape);
  members_.erase(found);
  RebuildShape();
}

// Hands the shapes back without rebuilding the body. The entries stay in members_ with no shape
// until a renewal clears them.
void BulletBody::ReleaseMembers(std::vector<Collider*>& released) {
  for (Member& member : members_) {
    Bind(*member.collider, nullptr);
    member.collider->keptShape_ = std::move(member.shape);
    released.push_back(member.collider);
  }
}

btTransform BulletBody::Framed(const Pose& pose) const {
  const btTransform anchor = ToBullet(pose.position, pose.rotation);
  return onMember_ ? anchor * frame_ : anchor;
}

// Sets the current and previous transforms alike, so Bullet sees a jump without speed, and drops
// owed poses that this one replaces.
void BulletBody::Place(const Pose& pose) {
  const btTransform transform = Framed(pose);
  body_->setWorldTransform(transform);
  body_->setInterpolationWorldTransform(transform);
  transformsOwed_ = poseChained_ = beforeChained_ = false;
  placedPosition_ = pose.position;
  placedRotation_ = pose.rotation;
}

// A dynamic body compares local poses in Follow, while the static modes keep world poses in the
// same two fields.
void BulletBody::RememberLocalPose() {
  placedPosition_ = anchor_->localPosition();
  placedRotation_ = anchor_->localRotation();
}

void BulletBody::Follow(const Pose& pose) {
  switch (mode_) {
    case Mode::Static:
    case Mode::StaticTrigger:
      if (pose.position == placedPosition_ && pose.rotation == placedRotation_) return;
      Place(pose);
      // Brings the bounds along at once, so that queries find the collider at its new place.
      if (inWorld_) world_.updateSingleAabb(body_.get());
      return;
    case Mode::BodyTrigger:
    case Mode::Kinematic: {
      // Bullet derives a kinematic body's velocity from its last pose, which is what pushes
      // dynamic bodies; a first placement must not count as a move. Outside the world (a
      // dormant bone, many of them every step) Bullet's pose and the one before wait until
      // read.
      BuildChainedPoses();
      const bool placement = fresh_;
      fresh_ = false;
      // Two equal poses give a first placement zero velocity.
      poseBefore_ = placement ? pose : pose_;
      pose_ = pose;
      if (!inWorld_) {
        transformsOwed_ = true;
        return;
      }
      const btTransform transform = Framed(pose);
      body_->setWorldTransform(transform);
      // Later moves leave the previous transform alone, since Bullet compares against the one it
      // kept.
      if (placement) body_->setInterpolationWorldTransform(transform);
      return;
    }
    case Mode::Dynamic:
      // Code moved the transform since the body wrote it: teleport. A moving parent alone
      // leaves the local pose as written and the body where it is.
      if (anchor_->localPosition() == placedPosition_ &&
          anchor_->localRotation() == placedRotation_)
        return;
      // The velocity stays as it was; the world pose stored here gives way to the local one on the
      // next line.
      Place(pose);
      RememberLocalPose();
      body_->activate(true);
      return;
  }
}

// The cheap step of a dormant body: it copies local poses and puts off composing them.
// poseChained_ and beforeChained_ tell whether pose_ and poseBefore_ still have to be built from
// their chains.
void BulletBody::Track() {
  const bool placement = fresh_;
  fresh_ = false;
  // If the last pose has been built, it becomes the earlier one directly; if not, the swap below
  // hands its chain over.
  if (!poseChained_) poseBefore_ = pose_;
  beforeChained_ = poseChained_ || placement;
  std::swap(chain_, chainBefore_);
  RecordChain(chain_);
  // Equal chains keep a first placement from counting as a move.
  if (placement) chainBefore_ = chain_;
  poseChained_ = true;
  transformsOwed_ = true;
}

// Runs from the anchor up to the root, the reverse of the order WorldOf composes in.
void BulletBody::RecordChain(std::vector<Pose>& chain) const {
  chain.clear();
  for (const Transform* node = anchor_; node; node = node->parent())
    chain.push_back({node->localPosition(), node->localRotation(), node->localScale()});
}

namespace {
Pose WorldOf(const std::vector<Pose>& chain) {
  Transform::WorldPose world;
  const Transform::WorldPose* above = nullptr;
  for (auto node = chain.rbegin(); node != chain.rend(); ++node) {
    world = Transform::Compose(above, node->position, node->rotation, node->scale);
    // One variable serves as both parent and result, because Compose has read the parent before
    // the assignment overwrites it.
    above = &world;
  }
  return {glm::vec3(world.localToWorld[3]), world.rotation, world.scale};
}
}  // namespace

// Clearing the flags makes a second call before the next Track do nothing.
void BulletBody::BuildChainedPoses() {
  if (poseChained_) pose_ = WorldOf(chain_);
  if (beforeChained_) poseBefore_ = WorldOf(chainBefore_);
  poseChained_ = beforeChained_ = false;
}

void BulletBody::SyncShapes(const Pose& pose, std::vector<Collider*>& rehome) {
  if (members_.empty()) return;  // a dormant body's compound stays empty
  bool rebuild = false;
  bool changed = false;
  for (Member& member : members_) {
    // A collider whose trigger flag no longer matches the body is only reported, as moving it here
    // would change members_ during the loop.
    if (member.collider->isTrigger != isTrigger()) rehome.push_back(member.collider);
    bool moved = false;
    const ColliderGeometry geometry = Measure(member, pose.scale, moved);
    if (!member.shape->Fits(geometry)) {
      // Bullet's body may still point at the old shape, so it is set aside until RebuildShape has
      // replaced it.
      retired_.push_back(std::move(member.shape));
      member.shape = std::make_unique<BulletShape>(geometry);
      rebuild = true;
    } else if (member.shape->Apply(geometry)) {
      changed = true;
    }
    changed = changed || moved;
  }
  // A changed offset or a changed rotation lock can also switch between compound and lone shape.
  if (rebuild || WantsCompound() != (compound_ != nullptr)) return RebuildShape();
  if (!changed) return;
  // Passing false puts off the compound's bounds, which are then computed once after the loop.
  if (compound_) {
    for (std::size_t i = 0; i < members_.size(); ++i)
      compound_->updateChildTransform(static_cast<int>(i),
                                      ToBullet(members_[i].offset, members_[i].rotation), false);
    compound_->recalculateLocalAabb();
  }
  UpdateFrame();
  UpdateMass();
  Refresh();
}

void BulletBody::PrepareStep(std::vector<Collider*>& rehome) {
  // Settings go first, because a change can bring a dormant body into the world or switch its
  // mode.
  if (carriesRigidbody()) ApplySettings();
  // Stops before the world pose is asked for, which spares a dormant body the work.
  if (dormant() && !inWorld_) return Track();
  const Pose pose = Pose::World(*anchor_);
  Follow(pose);
  SyncShapes(pose, rehome);
}

void BulletBody::FinishStep() {
  if (mode_ != Mode::Dynamic) return;
  // Takes the frame off again to find the anchor: a body at x 7 with an offset of 2 puts it at 5.
  const btTransform transform =
      onMember_ ? body_->getWorldTransform() * frame_.inverse() : body_->getWorldTransform();
  anchor_->SetPosition(ToGlm(transform.getOrigin()));
  anchor_->SetRotation(ToGlm(transform.getRotation()));
  // Read back after writing, so that the next Follow does not mistake the body's own move for a
  // teleport.
  RememberLocalPose();
}

}  // namespace engine
