/*
 * Gives physics tests a running engine and a component that logs what an object's physics
 * callbacks report. A test builds its scene with the helpers, which hand back the new object, body
 * or collider, then steps time through the driver and reads poses or the recorder's lists. No
 * floor exists until a test asks for one, so a ball in a bare scene just falls.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

// Writes down every physics callback its object hears, as "enter A", "exit A", "hit A".
class Recorder : public engine::Behaviour {
  ENGINE_COMPONENT(Recorder, engine::Behaviour);

 public:
  std::vector<std::string> heard;
  std::vector<engine::Collision> collisions;

  // Entries carry the other collider's tag, not its object's name, so two objects that share a tag
  // read the same here.
  void OnTriggerEnter(engine::Collider& other) override { heard.push_back("enter " + other.tag()); }
  void OnTriggerExit(engine::Collider& other) override { heard.push_back("exit " + other.tag()); }
  void OnCollisionEnter(const engine::Collision& collision) override {
    heard.push_back("hit " + collision.tag);
    // Kept beside the text for tests that need more than the tag. Only hits are added, so its
    // indices match the "hit" entries of heard, not heard as a whole.
    collisions.push_back(collision);
  }
};

// One engine with a physics world: a 20 x 20 floor whose top is at y = 0, and helpers that
// add bodies and colliders.
class WorldFixture : public testing::Test {
 protected:
  engine::GameObject* Object(const std::string& name, const glm::vec3& position,
                             const std::string& tag = "Untagged",
                             engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine.scene().CreateObject(name, parent);
    object->tag = tag;
    object->transform().SetPosition(position);
    return object;
  }

  engine::BoxCollider* Box(engine::GameObject* object, const glm::vec3& size,
                           bool trigger = false) {
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }

  engine::GameObject* Floor(const std::string& tag = "Floor", float top = 0) {
    // The box is 1 thick, so its centre goes half a unit under the wanted top: top = 2 puts the
    // centre at 1.5 and the faces at 1 and 2.
    engine::GameObject* floor = Object("Floor", {0, top - 0.5f, 0}, tag);
    Box(floor, {20, 1, 20});
    return floor;
  }

  // A dynamic ball of radius 0.5.
  engine::Rigidbody* Ball(const std::string& name, const glm::vec3& position,
                          const std::string& tag = "Ball") {
    engine::GameObject* object = Object(name, position, tag);
    auto* body = object->AddComponent<engine::Rigidbody>();
    object->AddComponent<engine::SphereCollider>();
    return body;
  }

  template <class T>
  T* Listen(engine::GameObject* object) {
    return object->AddComponent<T>();
  }

  void RunFor(float seconds) { driver.RunFor(seconds); }

  // Declared first because the driver and the world are both initialised from it, and members are
  // built in the order they are declared.
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  engine::PhysicsWorld& world = engine::PhysicsWorld::Of(engine);
};

}  // namespace physics_test
