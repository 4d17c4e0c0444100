#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// What a behaviour learns when its collider starts touching another solid one.
struct Collision {
  Ref<Collider> collider;      // the other collider
  Ref<Rigidbody> rigidbody;    // the body it moves with, empty when static
  Ref<GameObject> gameObject;  // its object
  std::string tag;             // its object's tag
  glm::vec3 point{0, 0, 0};    // first contact, on the other collider's surface (world)
  glm::vec3 normal{0, 0, 0};   // at that contact, pointing from the other collider to this one
};

}  // namespace engine
