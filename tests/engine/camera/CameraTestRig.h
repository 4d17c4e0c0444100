/*
 * Gives camera tests an engine of their own, a headless driver to run its frames, and helpers that
 * put cameras into its scene. A test adds its cameras first, runs frames through the driver, then
 * compares poses with the two Expect helpers. Those use EXPECT checks, so a mismatch is recorded
 * and the test goes on.
 */
#pragma once

#include <algorithm>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/string_cast.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rotation.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"

// A scene with a rendering camera and helpers to add virtual cameras to it.
class CameraTestRig : public testing::Test {
 protected:
  // The object is placed before the component is added, but field of view and priority are written
  // afterwards, so code that runs inside AddComponent sees their defaults.
  engine::VirtualCamera* AddVirtualCamera(const std::string& name, const glm::vec3& position,
                                          float yaw, float fieldOfView, int priority = 10) {
    engine::GameObject* object = engine.scene().CreateObject(name);
    object->transform().SetPosition(position);
    object->transform().SetEulerAngles({0, yaw, 0});
    auto* camera = object->AddComponent<engine::VirtualCamera>();
    camera->fieldOfView = fieldOfView;
    camera->priority = priority;
    return camera;
  }

  engine::CameraBrain* AddBrain(const std::string& name = "Main Camera") {
    engine::GameObject* object = engine.scene().CreateObject(name);
    object->AddComponent<engine::Camera>();
    return object->AddComponent<engine::CameraBrain>();
  }

  // Switches the whole object off and on with no frame between, so the other components on it are
  // switched too.
  static void Reactivate(engine::Component* component) {
    component->gameObject().SetActive(false);
    component->gameObject().SetActive(true);
  }

  // q and -q are the same rotation; the distance is about half the angle between, in radians.
  static float RotationDistance(const glm::quat& a, const glm::quat& b) {
    // For b = -a the difference has length 2 but the sum has length 0, so the result is 0.
    return std::min(glm::length(a - b), glm::length(a + b));
  }

  static void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // The limit of 1e-4 allows an angle of about 2e-4 radians, roughly 0.01 degrees.
    EXPECT_LT(RotationDistance(actual, expected), 1e-4f)
        << "euler " << glm::to_string(engine::Rotation::ToEuler(actual)) << " vs "
        << glm::to_string(engine::Rotation::ToEuler(expected));
  }

  static void ExpectNear(const glm::vec3& actual, const glm::vec3& expected,
                         float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }

  engine::Engine engine;
  // Must stay below the engine it is built from, because members are initialised in declaration
  // order.
  engine::HeadlessDriver driver{engine};
};
