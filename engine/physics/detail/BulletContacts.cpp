/*
 * Turns Bullet's contact manifolds into enter and exit callbacks on behaviours. Collect reads the
 * manifolds into a list of touching pairs, compares their sorted keys with those of the previous
 * pass and queues the differences as events; Deliver then sends each event to both sides. Pairs
 * are held by handle, not pointer, and resolved again before each callback, since a callback may
 * destroy or disable what the next one needs. Collect clears the queue, so Deliver has to run
 * between two Collects or the events of the first are lost.
 */
#include "engine/physics/detail/BulletContacts.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/physics/Collision.h"
#include "engine/physics/detail/BulletBody.h"
#include "engine/physics/detail/BulletMath.h"

namespace engine {
namespace {
// A collider still alive and in the world.
Collider* Present(HandleId id) {
  auto* collider = static_cast<Collider*>(Object::Resolve(id));
  return collider && BulletBody::Of(*collider) ? collider : nullptr;
}

bool Contains(const std::vector<std::uint64_t>& sorted, std::uint64_t key) {
  return std::binary_search(sorted.begin(), sorted.end(), key);
}

// More pairs than a busy court touches at once, so a tackle or a fall grows no list in play.
constexpr std::size_t kPairsReserved = 256;
}  // namespace

BulletContacts::BulletContacts() {
  // Both lists of each swapped pair need the room: Collect exchanges their buffers, and clearing
  // keeps the capacity.
  for (auto* touches : {&touching_, &found_}) touches->reserve(kPairsReserved);
  for (auto* keys : {&touchingKeys_, &foundKeys_, &started_, &ended_})
    keys->reserve(kPairsReserved);
  sighted_.reserve(kPairsReserved);
  firstSighting_.reserve(kPairsReserved);
  events_.reserve(kPairsReserved);
}

// The smaller index goes in the upper half, so a pair has one key whichever way round Bullet
// reports it: indices 7 and 3, or 3 and 7, both give 3 << 32 | 7.
BulletContacts::Key BulletContacts::KeyOf(HandleId a, HandleId b) {
  const std::uint32_t x = a.index;
  const std::uint32_t y = b.index;
  return x < y ? (Key{x} << 32 | y) : (Key{y} << 32 | x);
}

void BulletContacts::Collect(btDispatcher& dispatcher) {
  found_.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i)
    Add(*dispatcher.getManifoldByIndexInternal(i));
  // Bullet keeps its manifolds in place while nothing starts or stops touching: the same
  // pairs, and none of the merely close ones touching now, give the same answer.
  const auto same = [](const Touch& touch, const Sighting& sighting) {
    return touch.key == sighting.key && (sighting.touching || !touch.contact);
  };
  // The comparison is by position, so a mere change in manifold order also takes the full pass.
  // Forget clears the flag because it edits the touching lists behind this record.
  if (sightedCurrent_ &&
      std::equal(found_.begin(), found_.end(), sighted_.begin(), sighted_.end(), same)) {
    events_.clear();
    return;
  }
  sighted_.clear();
  // Recorded before repeats and merely close pairs are dropped, because the next Collect compares
  // its own unfiltered list with this one.
  for (const Touch& touch : found_) sighted_.push_back({touch.key, false});
  DropRepeats();
  KeepTouching();
  FindEvents();
  // Only after FindEvents, which needs the previous pass in the touching lists and the new one in
  // the found lists.
  touching_.swap(found_);
  touchingKeys_.swap(foundKeys_);
  for (Sighting& sighting : sighted_) sighting.touching = Contains(touchingKeys_, sighting.key);
  sightedCurrent_ = true;
}

void BulletContacts::Add(const btPersistentManifold& manifold) {
  const btCollisionObject& objectA = *manifold.getBody0();
  const btCollisionObject& objectB = *manifold.getBody1();
  // One trigger among the two is enough to make the whole pair a trigger pair.
  const bool trigger = (objectA.getCollisionFlags() | objectB.getCollisionFlags()) &
                       btCollisionObject::CF_NO_CONTACT_RESPONSE;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    const HandleId a = BulletBody::MemberHandle(objectA, point.m_index0);
    const HandleId b = BulletBody::MemberHandle(objectB, point.m_index1);
    if (a == HandleId{} || b == HandleId{}) continue;
    // Bullet also keeps points that are slightly apart: a distance of 0.01 is recorded as close
    // but no contact, -0.02 as a contact.
    const Touch touch{KeyOf(a, b),
                      a,
                      b,
                      trigger,
                      point.getDistance() <= 0,
                      ToGlm(point.m_positionWorldOnA),
                      ToGlm(point.m_positionWorldOnB),
                      ToGlm(point.m_normalWorldOnB)};
    // Points of one manifold mostly share a pair, so they fold into the last entry here; the first
    // touching point replaces a merely close one, and later points change nothing.
    if (found_.empty() || found_.back().key != touch.key) {
      found_.push_back(touch);
    } else if (touch.contact && !found_.back().contact) {
      found_.back() = touch;
    }
  }
}

void BulletContacts::DropRepeats() {
  foundKeys_.clear();
  for (const Touch& touch : found_) foundKeys_.push_back(touch.key);
  std::sort(foundKeys_.begin(), foundKeys_.end());
  const auto repeats = std::unique(foundKeys_.begin(), foundKeys_.end());
  if (repeats == foundKeys_.end()) return;
  // Compound bodies have a manifold per child pair: keep each pair's first sighting, with
  // the first point that touches.
  foundKeys_.erase(repeats, foundKeys_.end());
  // Runs parallel to the sorted keys and holds each one's first index in the found list. For found
  // keys 9, 5, 9 the sorted keys are 5, 9 and this ends as 1, 0; the third entry is then merged
  // into entry 0.
  firstSighting_.assign(foundKeys_.size(), -1);
  for (std::size_t i = 0; i < found_.size(); ++i) {
    const auto at = std::lower_bound(foundKeys_.begin(), foundKeys_.end(), found_[i].key);
    int& first = firstSighting_[static_cast<std::size_t>(at - foundKeys_.begin())];
    if (first < 0) {
      first = static_cast<int>(i);
      continue;
    }
    Touch& kept = found_[static_cast<std::size_t>(first)];
    if (found_[i].contact && !kept.contact) kept = found_[i];
    // An empty handle can mark an entry for removal because Add lets none through.
    found_[i].a = {};
  }
  std::erase_if(found_, [](const Touch& touch) { return touch.a == HandleId{}; });
}

void BulletContacts::KeepTouching() {
  // A pair starts touching at a point of no distance, and goes on touching until Bullet
  // drops its last point, a little further apart: so contacts that hover do not flicker.
  const auto drop = [&](const Touch& touch) {
    return !touch.contact && !Contains(touchingKeys_, touch.key);
  };
  if (std::none_of(found_.begin(), found_.end(), drop)) return;
  std::erase_if(found_, drop);
  // The keys must match the shortened list and stay sorted for the searches and set differences;
  // repeats are already gone.
  foundKeys_.clear();
  for (const Touch& touch : found_) foundKeys_.push_back(touch.key);
  std::sort(foundKeys_.begin(), foundKeys_.end());
}

void BulletContacts::FindEvents() {
  events_.clear();
  started_.clear();
  ended_.clear();
  // With keys 3, 8 before and 8, 9 now, 9 has started and 3 has ended.
  std::set_difference(foundKeys_.begin(), foundKeys_.end(), touchingKeys_.begin(),
                      touchingKeys_.end(), std::back_inserter(started_));
  std::set_difference(touchingKeys_.begin(), touchingKeys_.end(), foundKeys_.begin(),
                      foundKeys_.end(), std::back_inserter(ended_));
  if (!ended_.empty()) {
    // Ended pairs are no longer in the found list, so their details come from the previous one.
    // Solid pairs end without an event, and exits are queued ahead of enters.
    for (const Touch& touch : touching_) {
      if (touch.trigger && Contains(ended_, touch.key))
        events_.push_back({Kind::TriggerExit, touch});
    }
  }
  if (!started_.empty()) {
    for (const Touch& touch : found_) {
      if (Contains(started_, touch.key))
        events_.push_back({touch.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, touch});
    }
  }
}

void BulletContacts::Deliver() {
  for (std::size_t i = 0; i < events_.size(); ++i) {
    // A copy, so the touch stays valid through the callbacks whatever happens to the queue.
    const Event event = events_[i];
    const Touch& touch = event.touch;
    Send(event.kind, touch.a, touch.b, touch.pointOnB, touch.normalOnB);
    // Bullet's normal points from B towards A, so it is negated for B: each side gets the point on
    // the other collider and a normal towards itself.
    Send(event.kind, touch.b, touch.a, touch.pointOnA, -touch.normalOnB);
  }
  events_.clear();
}

void BulletContacts::Send(Kind kind, HandleId self, HandleId other, const glm::vec3& point,
                          const glm::vec3& normal) {
  Collider* collider = Present(self);
  if (!collider || !Present(other)) return;
  const HandleId own = collider->gameObject().Handle();
  const Rigidbody* rigidbody = collider->attachedRigidbody();
  // A collider on a child object reports to its own object and to the Rigidbody's; when they are
  // the same object, it hears the event once.
  const HandleId carrier = rigidbody && &rigidbody->gameObject() != &collider->gameObject()
                               ? rigidbody->gameObject().Handle()
                               : HandleId{};
  for (HandleId receiver : {own, carrier}) {
    if (auto* object = static_cast<GameObject*>(Object::Resolve(receiver)))
      SendTo(*object, kind, self, other, point, normal);
  }
}

void BulletContacts::SendTo(GameObject& receiver, Kind kind, HandleId self, HandleId other,
                            const glm::vec3& point, const glm::vec3& normal) {
  const HandleId receiverId = receiver.Handle();
  // Liveness is tested before the receiver is touched, as the previous callback may have destroyed
  // it, and the size is read anew because callbacks can change the components.
  for (std::size_t i = 0; Object::IsAlive(receiverId) && i < receiver.components().size(); ++i) {
    auto* behaviour = ComponentCast<Behaviour>(receiver.components()[i].get());
    if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
    // An earlier callback may have switched either collider off.
    Collider* collider = Present(self);
    Collider* them = Present(other);
    if (!collider || !them) return;
    switch (kind) {
      case Kind::TriggerEnter:
        Guard::Run(behaviour, "OnTriggerEnter", [&] { behaviour->OnTriggerEnter(*them); });
        break;
      case Kind::TriggerExit:
        Guard::Run(behaviour, "OnTriggerExit", [&] { behaviour->OnTriggerExit(*them); });
        break;
      case Kind::CollisionEnter: {
        const Collision collision{
            them, them->attachedRigidbody(), &them->gameObject(), them->tag(), point, normal};
        Guard::Run(behaviour, "OnCollisionEnter", [&] { behaviour->OnCollisionEnter(collision); });
        break;
      }
    }
  }
}

// Forgotten pairs raise no exit. If Bullet still reports one touching at the next Collect, it
// counts as newly started and enters again.
void BulletContacts::Forget(const Collider& collider) {
  const Key id = collider.Handle().index;
  const auto involves = [id](Key key) { return key >> 32 == id || (key & 0xffffffffu) == id; };
  std::erase_if(touching_, [&](const Touch& touch) { return involves(touch.key); });
  std::erase_if(touchingKeys_, involves);
  sightedCurrent_ = false;
}

void BulletContacts::Forget(const Collider& a, const Collider& b) {
  const Key key = KeyOf(a.Handle(), b.Handle());
  std::erase_if(touching_, [&](const Touch& touch) { return touch.key == key; });
  std::erase_if(touchingKeys_, [&](Key other) { return other == key; });
  sightedCurrent_ = false;
}

}  // namespace engine
