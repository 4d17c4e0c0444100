/*
 * Builds a small court on which the ball and the body can run, with a sensor, a blast zone, a
 * floor, a dunk point and the sounds. SetUp writes the animator controller and loads the sound
 * bank; BuildCourt then writes the maps and assembles the scene, and Play starts the game. The
 * pointers at the end of the fixture are filled in on the way, so tests and helpers may use them
 * only after BuildCourt. The remaining helpers place objects, make up touches and count the sounds
 * and effects that result.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioService.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/time/Time.h"
#include "game/SpineFixture.h"
#include "game/court/Ball.h"
#include "game/court/Character.h"
#include "game/court/Detector.h"
#include "game/court/ExplosionDetector.h"
#include "game/court/PlayerFX.h"
#include "game/opponents/Opponent.h"
#include "game/services/SoundManager.h"
#include "game/services/VantorManager.h"

namespace testing_game {

// An opponent that counts what the court does to it.
class CountingOpponent : public game::Opponent {
  ENGINE_COMPONENT(CountingOpponent, game::Opponent);

 public:
  // Adding the bool counts falls only, since a call with false adds 0. The base is not called, so
  // its own fall does not run.
  void DoRagdoll(bool isRagdoll, const glm::vec3&, engine::Transform&) override {
    ragdolls += isRagdoll;
  }
  void Shock() override { ++shocks; }
  int ragdolls = 0;
  int shocks = 0;
};

// The spine with a player that has a body (capsule, animator, seven ragdoll bones, hand
// points and a sensor), the ball with its blast sensor, a dunk point down the court, a floor
// and the shipped sound bank heard by the recorder. Maps are tiny, of one kind.
class CourtFixture : public SpineFixture {
 protected:
  using States = game::Game::States;

  void SetUp() override {
    SpineFixture::SetUp();
    engine::Screen::SetSize(1248, 2688);
    WriteController();
    // If the bank file cannot be opened, json::parse throws on the unreadable stream, so the test
    // fails here and not later in a count of sounds.
    std::ifstream bank(std::string(HOOPS_ASSET_DIR) + "/Sounds/Bank.json");
    engine::AudioService::Of(engine).SetBank(
        engine::SoundBank::FromJson(nlohmann::json::parse(bank), "Sounds/Bank"));
  }

  // The scene on a first map of `kind` (and a second of `nextKind`), run to Home.
  void BuildCourt(const std::string& kind = "Default", const std::string& nextKind = "") {
    WriteMaps(1, kind);
    // The number of levels given to BuildScene below has to agree with this: two only when a
    // second kind was asked for.
    if (!nextKind.empty()) WriteMap("Map1", nextKind);
    auto* toolkit = engine.scene().CreateObject("Toolkit");
    toolkit->AddComponent<Vantor::GameUtils::SoundManager>();
    toolkit->AddComponent<Vantor::GameUtils::VantorManager>();
    auto* floor = engine.scene().CreateObject("Floor");
    floor->tag = "Floor";
    // The box is placed by its centre, so half its height of 1 brings the top to y = 0. Along z it
    // reaches from 40 - 60 = -20 to 40 + 60 = 100.
    floor->transform().SetPosition({0, -0.5f, 40});
    floor->AddComponent<engine::BoxCollider>()->size = {40, 1, 120};
    dunk = &engine.scene().CreateObject("posDunk")->transform();
    dunk->SetPosition({0, 2, 40});
    BuildScene(nextKind.empty() ? 1 : 2);
    // Needs the body that MakePlayer sets, because the ball's visual child is handed to it.
    MakeBall();
    // The ball and the dunk point are set while the player is still inactive, so its components
    // have them when it is switched on below.
    player->ball = ball;
    player->posDunk = dunk;
    player->transform().SetParent(&flow->transform());
    player->gameObject().SetActive(true);
    // The tests' numbers rest on this step: one second is 50 frames, and steering closes a fifth
    // of its gap in each.
    driver.SetFrameDelta(0.02f);
    driver.RunFrames(2);
  }

  game::Player* MakePlayer() override {
    auto* root = engine.scene().CreateObject("Player");
    // Inactive while it is put together, so that no component starts with its fields unset.
    // BuildCourt switches it on at the end.
    root->SetActive(false);
    root->tag = "Player";
    auto* rb = root->AddComponent<engine::Rigidbody>();
    // Keeps collisions from tipping or turning the body, so its facing changes only when code sets
    // it.
    rb->freezeRotationX = rb->freezeRotationY = rb->freezeRotationZ = true;
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->center = {0, 1, 0};
    capsule->radius = 0.4f;
    // Names the file that WriteController puts in the asset folder, without its .json ending.
    root->AddComponent<engine::Animator>()->controller = "Animations/Court";
    auto* runner = root->AddComponent<game::Player>();
    body = root->AddComponent<game::Character>();
    body->col = capsule;
    body->posBall = &Child(*root, "posBall", {0.3f, 1, 0.4f})->transform();
    body->HandRight = &Child(*root, "HandRight", {0.3f, 1.2f, 0.2f})->transform();
    // The shortest list of bones the body takes without an error. They sit 0.4 apart with a radius
    // of 0.15, which leaves 0.1 between neighbours when the colliders come on.
    for (int i = 0; i < game::Character::kMinRagdollBones; ++i) {
      auto* bone = Child(*root, "Bone" + std::to_string(i), {0.4f * i, 1, 0});
      // Kinematic and with its collider off, a bone stays out of the physics until a fall.
      bone->AddComponent<engine::Rigidbody>()->isKinematic = true;
      auto* collider = bone->AddComponent<engine::SphereCollider>();
      collider->radius = 0.15f;
      collider->SetEnabled(false);
      body->_colRagdoll.emplace_back(collider);
    }
    auto* sensorObject = Child(*root, "Detector", {0, 1, 0});
    auto* zone = sensorObject->AddComponent<engine::SphereCollider>();
    zone->isTrigger = true;
    zone->radius = 3;
    sensor = sensorObject->AddComponent<game::Detector>();
    fx = Child(*root, "FX", {0, 0, 0})->AddComponent<game::PlayerFX>();
    auto* hit = Child(fx->gameObject(), "psHit", {0, 0, 0});
    hit->SetActive(false);
    fx->psHit = hit->AddComponent<engine::ParticleSystem>();
    runner->character = body;
    runner->detector = sensor;
    runner->playerFX = fx;
    return runner;
  }

  void MakeBall() {
    auto* object = engine.scene().CreateObject("Ball");
    object->tag = "Ball";
    auto* rb = object->AddComponent<engine::Rigidbody>();
    rb->isKinematic = true;
    object->AddComponent<engine::SphereCollider>()->radius = 0.15f;
    auto* visual = Child(*object, "ChildBall", {0, 0, 0});
    object->AddComponent<engine::TrailRenderer>();
    auto* blastObject = Child(*object, "Blast", {0, 0, 0});
    auto* blastZone = blastObject->AddComponent<engine::SphereCollider>();
    blastZone->isTrigger = true;
    blastZone->radius = 4;
    blast = blastObject->AddComponent<game::ExplosionDetector>();
    ball = object->AddComponent<game::Ball>();
    ball->_explosionDetector = blast;
    body->ChildBall = &visual->transform();
  }

  engine::GameObject* Child(engine::GameObject& parent, const std::string& name,
                            const glm::vec3& local) {
    auto child = std::make_unique<engine::GameObject>(name);
    child->transform().SetLocalPosition(local);
    // The parent takes ownership here, so the pointer returned is good only as long as the parent
    // keeps the child.
    engine::GameObject* added = parent.AddChild(std::move(child));
    return added;
  }

  // A static collider with `tag` at `at`, as court furniture.
  engine::BoxCollider* Furniture(const std::string& tag, const glm::vec3& at,
                                 const glm::vec3& size = {1, 2, 1}, bool trigger = false) {
    auto* object = engine.scene().CreateObject(tag);
    object->tag = tag;
    object->transform().SetPosition(at);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size = size;
    // Raised by half its height so that the box stands on `at`: a size.y of 2 gives a centre at 1
    // and a span from 0 to 2.
    box->center = {0, size.y / 2, 0};
    box->isTrigger = trigger;
    return box;
  }

  CountingOpponent* MakeOpponent(const glm::vec3& at) {
    engine::BoxCollider* box = Furniture("Opponent", at);
    return box->gameObject().AddComponent<CountingOpponent>();
  }

  // What the body feels when it starts touching `other`.
  static engine::Collision Touching(engine::Collider& other) {
    // A made-up touch lets a test choose the moment of contact. The tag is read during this call,
    // so a test that changes it must do so beforehand.
    engine::Collision touch;
    touch.collider = &other;
    touch.gameObject = &other.gameObject();
    touch.tag = other.gameObject().tag;
    return touch;
  }

  void Play() {
    // The frame that follows lets the game run once in the new state before a test reads or
    // changes anything.
    flow->SetState(States::Playing);
    driver.RunFrames(1);
  }

  // The effects whose names start with `prefix` shown under the level; the copies made with
  // it stay hidden until used.
  int ShownUnderMap(const std::string& prefix) const {
    // Only direct children of the map count, which leaves out templates at the scene root. With no
    // map the answer is 0.
    int count = 0;
    if (flow->map)
      for (const auto& child : flow->map->gameObject().children())
        count += child->name.rfind(prefix, 0) == 0 && child->activeSelf();
    return count;
  }

  int Heard(const std::string& prefix) {
    // Counts the whole recording, not just what was added since the last call. Names match by
    // their beginning, so sounds that share the prefix add up.
    int count = 0;
    for (const auto& played : engine::AudioService::Of(engine).recording()->plays())
      count += played.name.rfind(prefix, 0) == 0;
    return count;
  }

  engine::Animator& Anim() const { return *body->anim; }
  engine::Transform& BodyTransform() const { return body->transform(); }
  // The ball's own collider stands for being out of the hand: it is off while the ball is carried
  // and on after a throw or a fall.
  bool BallReleased() const { return ball->GetComponent<engine::SphereCollider>()->enabled(); }

  // Plain pointers to objects and components that the scene owns; the fixture never deletes them.
  game::Character* body = nullptr;
  game::Detector* sensor = nullptr;
  game::PlayerFX* fx = nullptr;
  game::Ball* ball = nullptr;
  game::ExplosionDetector* blast = nullptr;
  engine::Transform* dunk = nullptr;

 private:
  void WriteController() {
    nlohmann::json parameters = nlohmann::json::array();
    for (const char* trigger : {"Start", "Block", "Defeat", "Victory", "Stumble", "BlockComplete"})
      parameters.push_back({{"name", trigger}, {"kind", "trigger"}});
    for (const char* integer : {"DefeatValue", "VictoryValue"})
      parameters.push_back({{"name", integer}, {"kind", "int"}});
    for (const char* flag : {"Weak", "HoldBall"})
      parameters.push_back({{"name", flag}, {"kind", "bool"}});
    for (const char* number : {"DirX", "VelocityY"})
      parameters.push_back({{"name", number}, {"kind", "float"}});
    // A single looping state will do. It lasts 0.5 s with its event at 0.25 s, so at normal speed
    // SoundFootstep is due twice a second.
    const nlohmann::json controller{
        {"parameters", parameters},
        {"states",
         {{{"name", "Run"},
           {"clip",
            {{"length", 0.5}, {"events", {{{"time", 0.25}, {"handler", "SoundFootstep"}}}}}},
           {"loop", true}}}}};
    const auto file = engine::Assets::Of(engine).root() / "Animations" / "Court.json";
    // An ofstream does not create folders, and without this one the write would fail silently and
    // leave the animator no controller file.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << controller.dump(2);
  }
};

}  // namespace testing_game
