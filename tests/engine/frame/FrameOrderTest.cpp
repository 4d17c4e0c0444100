/*
 * Runs a single engine frame with probes on its different kinds of work and compares the order
 * they report in with a fixed list. Components, tween callbacks, an animation event, a key handler
 * and a routine write into a shared FrameLog, while the camera move and the store write are found
 * by polling conditions. The probes must be in place before the frame runs, and a last check
 * afterwards catches an effect with no note behind it. A small second test covers claiming a phase
 * twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/store/StoreService.h"
#include "engine/tween/TweenManager.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace {

// Writes down, once each, what ran in a frame. Effects that call nothing (a camera placed, the
// store written) are watched for: each shows up just before the first note made after it.
class FrameLog {
 public:
  // Watches are checked first, so an effect that happened since the last note lands ahead of this
  // one. A repeated note is dropped but still triggers that check.
  void Note(const std::string& what) {
    Check();
    if (std::find(notes_.begin(), notes_.end(), what) == notes_.end()) notes_.push_back(what);
  }
  void Watch(std::string what, std::function<bool()> happened) {
    watches_.push_back({std::move(what), std::move(happened)});
  }
  // A watch is erased once it fires, which keeps its entry single. Two that come true between the
  // same two checks are listed in the order they were added, whichever happened first.
  void Check() {
    for (auto it = watches_.begin(); it != watches_.end();) {
      if (!it->happened()) {
        ++it;
        continue;
      }
      notes_.push_back(it->what);
      it = watches_.erase(it);
    }
  }
  const std::vector<std::string>& notes() const { return notes_; }

 private:
  struct Watched {
    std::string what;
    std::function<bool()> happened;
  };
  std::vector<std::string> notes_;
  std::vector<Watched> watches_;
};

class Recorder : public engine::Behaviour {
  ENGINE_COMPONENT(Recorder, engine::Behaviour);

 public:
  // The callbacks use these three pointers unchecked, so the test sets them before the first
  // frame.
  FrameLog* log = nullptr;
  engine::GameObject* doomed = nullptr;
  engine::KeyValueStore* store = nullptr;

  void FixedUpdate() override { log->Note("FixedUpdate"); }
  void Update() override {
    log->Note("Update");
    // OnDestroy is expected near the end of the frame, after the cameras, and not here inside
    // Update.
    engine::GameObject::Destroy(doomed);
    store->SetInt("frame", 1);
  }
  void LateUpdate() override { log->Note("LateUpdate"); }
  void OnTriggerEnter(engine::Collider&) override { log->Note("physics callback"); }
  engine::Routine NoteNextFrame() {
    co_await engine::NextFrame();
    log->Note("routine");
  }
};

class Doomed : public engine::Behaviour {
  ENGINE_COMPONENT(Doomed, engine::Behaviour);

 public:
  FrameLog* log = nullptr;
  void OnDestroy() override { log->Note("destruction"); }
};

class FrameOrderTest : public AnimatorFixture {
 protected:
  // Tweens of all passes write the same value, which is harmless because only the OnUpdate note
  // matters.
  void Tween(engine::TweenPass pass, const std::string& note) {
    engine::TweenManager::Of(engine)
        .To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1)
        .SetUpdate(pass)
        .OnUpdate([this, note] { log.Note(note); });
  }

  FrameLog log;
  float value = 0;
};

TEST_F(FrameOrderTest, OneFrameRunsEverySystemInItsPlace) {
  // A trigger the recorder owns, with a falling ball already inside it.
  engine::GameObject* trigger = engine.scene().CreateObject("Trigger");
  auto* box = trigger->AddComponent<engine::BoxCollider>();
  box->size = {4, 4, 4};
  box->isTrigger = true;
  auto* recorder = trigger->AddComponent<Recorder>();
  recorder->log = &log;
  recorder->store = &engine::StoreService::Of(engine).store();
  engine::GameObject* ball = engine.scene().CreateObject("Ball");
  ball->AddComponent<engine::Rigidbody>();
  ball->AddComponent<engine::SphereCollider>();

  recorder->doomed = engine.scene().CreateObject("Doomed");
  recorder->doomed->AddComponent<Doomed>()->log = &log;

  // The event sits at 0.01 in a clip of length 1, early enough for the one frame to reach it.
  WriteSingleClip("Controllers/Mark",
                  {{"length", 1}, {"events", {{{"time", 0.01}, {"handler", "Mark"}}}}}, false);
  MakeAnimator("Controllers/Mark")->AddEventHandler("Mark", [this](const engine::AnimationEvent&) {
    log.Note("animation event");
  });

  Tween(engine::TweenPass::Fixed, "fixed tween");
  Tween(engine::TweenPass::Frame, "tween");
  Tween(engine::TweenPass::Late, "late tween");

  engine::GameObject* shot = engine.scene().CreateObject("Shot");
  shot->transform().SetPosition({0, 0, 10});
  shot->AddComponent<engine::VirtualCamera>();
  engine::GameObject* main = engine.scene().CreateObject("Main Camera");
  main->AddComponent<engine::Camera>();
  main->AddComponent<engine::CameraBrain>();
  log.Watch("cameras", [main] {
    return glm::distance(main->transform().position(), glm::vec3(0, 0, 10)) < 1e-3f;
  });
  // The value is tested as well because pending() alone could already be false before Update has
  // written anything.
  log.Watch("store flush", [recorder] {
    return recorder->store->GetInt("frame") == 1 && !recorder->store->pending();
  });

  auto& input = engine::InputSystem::Of(engine);
  input.keyPressed().Add([this](char) { log.Note("input"); });
  input.PushKey('k');
  recorder->StartRoutine(recorder->NoteNextFrame());

  // A frame as long as the fixed step gives the physics side a step to run; with a shorter one,
  // FixedUpdate and the notes that depend on it could be missing.
  driver.SetFrameDelta(engine.clock().fixedDeltaTime());
  driver.RunFrames(1);
  log.Check();

  const std::vector<std::string> frame = {
      "FixedUpdate",     "fixed tween", "physics callback", "input",      "Update",  "routine",
      "animation event", "tween",       "LateUpdate",       "late tween", "cameras", "destruction",
      "store flush"};
  EXPECT_EQ(log.notes(), frame);
}

TEST(FramePhaseTest, ASecondSystemCannotTakeAPhase) {
  engine::Engine engine;
  // The first claim stands outside the EXPECT_THROW, so an exception here fails the test.
  engine.SetPhaseHandler(engine::Phase::Tweens, [] {});
  EXPECT_THROW(engine.SetPhaseHandler(engine::Phase::Tweens, [] {}), std::logic_error);
}

}  // namespace
