#pragma once

// Bullet side of the physics folder: included by .cpp files only.

#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace engine {

class Collider;
class GameObject;

// Which collider pairs touch after each step, and the callbacks that follow from comparing
// them with the last step: trigger enter and exit, collision enter. A pair starts touching
// at a contact point of no distance and stops when Bullet drops its last point. A collider
// that leaves the world is forgotten, so it gets no exit.
class BulletContacts {
 public:
  BulletContacts();
  void Collect(btDispatcher& dispatcher);
  void Deliver();
  void Forget(const Collider& collider);
  void Forget(const Collider& a, const Collider& b);

 private:
  // The two colliders' handle slots, lower first: unique among live colliders, and a pair of
  // a destroyed collider is forgotten before its slot can come back.
  using Key = std::uint64_t;
  struct Touch {
    Key key = 0;
    HandleId a, b;
    bool trigger = false;
    bool contact = false;  // a point of no distance, not only close
    glm::vec3 pointOnA{0, 0, 0};
    glm::vec3 pointOnB{0, 0, 0};
    glm::vec3 normalOnB{0, 0, 0};  // points toward a
  };
  enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
  struct Sighting {
    Key key = 0;
    bool touching = false;  // the pair counted as touching after that step
  };
  struct Event {
    Kind kind;
    Touch touch;
  };

  static Key KeyOf(HandleId a, HandleId b);
  void Add(const btPersistentManifold& manifold);
  void DropRepeats();
  void KeepTouching();
  void FindEvents();
  void Send(Kind kind, HandleId self, HandleId other, const glm::vec3& point,
            const glm::vec3& normal);
  void SendTo(GameObject& receiver, Kind kind, HandleId self, HandleId other,
              const glm::vec3& point, const glm::vec3& normal);

  std::vector<Touch> touching_;    // after the last step, in the order found
  std::vector<Key> touchingKeys_;  // sorted
  std::vector<Sighting> sighted_;  // the last step's pairs as found, repeats and all
  bool sightedCurrent_ = false;    // false once a pair was forgotten since
  std::vector<Touch> found_;
  std::vector<Key> foundKeys_;
  std::vector<int> firstSighting_;
  std::vector<Key> started_;  // sorted
  std::vector<Key> ended_;    // sorted
  std::vector<Event> events_;
};

}  // namespace engine
