/*
 * Gives the opponent tests a court with goal points and opponents assembled in code instead of
 * loaded from a prefab. SetUp writes the animator controller to disk, BuildCourt adds the map
 * object and hands it to the game flow, and Spawn then builds an opponent whose animator names
 * that controller. The helpers either read an opponent's state, such as fired triggers, or call
 * its collision handler directly. TearDown drops leftover random draws so that they cannot reach
 * the next test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/core/MapMain.h"
#include "game/court/CourtFixture.h"
#include "game/opponents/Opponent.h"

namespace testing_game {

// The court with the permanent goal points (each under a parent the opponents show and hide)
// and opponents built like the shipped ones: a capsule body, an animator whose triggers stay
// set until a test reads them, a hand point, a carried ball and seven ragdoll bones.
class OpponentFixture : public CourtFixture {
 protected:
  using Kind = game::Opponent::TypeDefense;

  void SetUp() override {
    CourtFixture::SetUp();
    WriteOpponentController();
  }
  void TearDown() override {
    engine::Random::ClearQueuedDraws();  // draws a test queued but did not use
    CourtFixture::TearDown();
  }

  // Both goal points start hidden. The stored transforms are the inner points, so their local x is
  // the sideways offset from where the goal was placed.
  void BuildCourt(const std::string& kind = "Default") {
    CourtFixture::BuildCourt(kind);
    auto* court = engine.scene().CreateObject("MapMain");
    mapMain = court->AddComponent<game::MapMain>();
    pointOut = GoalPoint(*court, "PointOut", {8, 0, -14});
    pointOutVersus = GoalPoint(*court, "PointOutVersus", {0, 0, 84});
    mapMain->pointOut = &pointOut->gameObject();
    mapMain->pointOutVersus = &pointOutVersus->gameObject();
    flow->mapMain = mapMain;
  }

  game::Opponent* Spawn(Kind kind, const glm::vec3& at, const std::string& tag = "Opponent") {
    auto* root = engine.scene().CreateObject("Opponent" + std::to_string(spawned++));
    // The root stays inactive until its body, hand point, ball and bones are wired up, so
    // activation at the end finds a complete opponent.
    root->SetActive(false);
    root->tag = tag;
    root->transform().SetPosition(at);
    auto* rb = root->AddComponent<engine::Rigidbody>();
    rb->mass = 70;
    rb->freezeRotationX = rb->freezeRotationY = rb->freezeRotationZ = true;
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    // A centre at 0.95 with a height of 1.9 puts the capsule's bottom at 0.95 - 1.9 / 2 = 0, level
    // with the root.
    capsule->center = {0, 0.95f, 0};
    capsule->radius = 0.3f;
    capsule->height = 1.9f;
    Child(*root, "Model", {0, 0, 0})->AddComponent<engine::Animator>()->controller =
        "Animations/OpponentTest";
    auto* opponent = root->AddComponent<game::Opponent>();
    opponent->_typeDefense = kind;
    opponent->posBall = &Child(*root, "posBall", {0.3f, 0.9f, 0.42f})->transform();
    opponent->_ball = &Child(*root, "CarriedBall", {0, 0, 0})->transform();
    for (int i = 0; i < game::Character::kMinRagdollBones; ++i) {
      auto* bone = Child(*root, "Bone" + std::to_string(i), {0, 0.3f + 0.2f * i, 0});
      auto* boneBody = bone->AddComponent<engine::Rigidbody>();
      // Bones start kinematic, without gravity and with their colliders off; the knock-down tests
      // check that a ragdoll reverses this.
      boneBody->isKinematic = true;
      boneBody->useGravity = false;
      auto* collider = bone->AddComponent<engine::SphereCollider>();
      collider->radius = 0.12f;
      collider->SetEnabled(false);
      opponent->_colRagdoll.emplace_back(collider);
    }
    root->SetActive(true);
    return opponent;
  }

  static engine::Animator& AnimOf(game::Opponent& opponent) {
    return *opponent.GetComponentInChildren<engine::Animator>(true);
  }
  // Whether `trigger` was fired since the last read; reading clears it.
  static bool Fired(game::Opponent& opponent, const char* trigger) {
    // Because the read consumes the trigger, a later true means it was fired again. Call it once
    // for each expected firing.
    engine::Animator& anim = AnimOf(opponent);
    const bool fired = anim.GetBool(trigger);
    anim.ResetTrigger(trigger);
    return fired;
  }
  static glm::vec3 Flat(const glm::vec3& v) { return {v.x, 0, v.z}; }

  // The pushes and knocks of the court as the opponent feels them.
  void Collide(game::Opponent& opponent, engine::Collider& other) {
    // Calling the handler directly lets a test choose the moment of contact without moving the
    // bodies together.
    opponent.OnCollisionEnter(Touching(other));
  }

  engine::GameObject* Parent(engine::Transform* point) const {
    return &point->parent()->gameObject();
  }

  int HitEffects() const { return ShownUnderMap("psHit"); }

  game::MapMain* mapMain = nullptr;
  engine::Transform* pointOut = nullptr;
  engine::Transform* pointOutVersus = nullptr;

 private:
  // Returns the inner point, not the parent. Moving the parent places the goal, while showing or
  // hiding it is what tests read through Parent().
  engine::Transform* GoalPoint(engine::GameObject& court, const std::string& name,
                               const glm::vec3& at) {
    auto* parent = Child(court, name, at);
    parent->SetActive(false);
    return &Child(*parent, "Point", {0, 0, 0})->transform();
  }

  void WriteOpponentController() {
    nlohmann::json parameters = nlohmann::json::array();
    for (const char* trigger :
         {"Start", "Block", "BlockComplete", "Stumble", "Counter", "Trip", "Victory", "Defeat"})
      parameters.push_back({{"name", trigger}, {"kind", "trigger"}});
    for (const char* integer : {"VictoryValue", "DefeatValue"})
      parameters.push_back({{"name", integer}, {"kind", "int"}});
    parameters.push_back({{"name", "HoldBall"}, {"kind", "bool"}});
    parameters.push_back({{"name", "DirX"}, {"kind", "float"}});
    const nlohmann::json controller{{"parameters", parameters},
                                    {"states", {{{"name", "Idle"}, {"loop", true}}}}};
    // The path has to match the controller name set in Spawn, which leaves out the extension.
    const auto file = engine::Assets::Of(engine).root() / "Animations" / "OpponentTest.json";
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before an
    // opponent can load it.
    std::ofstream(file) << controller.dump(2);
  }

  int spawned = 0;
};

}  // namespace testing_game
