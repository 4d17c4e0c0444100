/*
 * Checks when the engine calls a component's hooks, by having components write each call into a
 * shared journal and comparing its order. Recorder logs the one-time hooks and Ticker adds two
 * per-frame ones. The fixture clears the journal before each test and moves the engine on frame by
 * frame through a headless driver. Tests that care only about later calls clear the journal again
 * once the set-up frames have run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"

namespace {

// Shared by all recorders of the running test, so the order of entries is the order of calls
// across objects as well as within one.
std::vector<std::string> journal;

class Recorder : public engine::Behaviour {
  ENGINE_COMPONENT(Recorder, engine::Behaviour);

 public:
  std::string label = "R";
  void Awake() override { journal.push_back(label + ".Awake"); }
  void OnEnable() override { journal.push_back(label + ".OnEnable"); }
  void Start() override { journal.push_back(label + ".Start"); }
  void OnDisable() override { journal.push_back(label + ".OnDisable"); }
  void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
  void OnApplicationQuit() override { journal.push_back(label + ".Quit"); }
};

class Ticker : public Recorder {
  ENGINE_COMPONENT(Ticker, Recorder);

 public:
  void Update() override { journal.push_back(label + ".Update"); }
  void LateUpdate() override { journal.push_back(label + ".Late"); }
};

class LifecycleTest : public testing::Test {
 protected:
  void SetUp() override { journal.clear(); }
  // The label is set only after AddComponent returns, so a hook that runs inside that call is
  // logged under the default "R".
  template <class T>
  T* Make(const std::string& label, engine::GameObject* object) {
    T* component = object->AddComponent<T>();
    component->label = label;
    return component;
  }
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
};

// Two components are added but the Update pass holds one: Recorder overrides no per-frame hook and
// must not cost a call each frame. Neither class overrides FixedUpdate, so that pass stays empty.
TEST_F(LifecycleTest, PerFrameHooksOnlyForClassesThatUseThem) {
  auto* object = engine.scene().CreateObject("A");
  object->AddComponent<Recorder>();
  object->AddComponent<Ticker>();
  EXPECT_EQ(engine.lifecycle().passSize(engine::Lifecycle::Pass::Update), 1u);
  EXPECT_EQ(engine.lifecycle().passSize(engine::Lifecycle::Pass::Fixed), 0u);
}

TEST_F(LifecycleTest, HiddenObjectWakesOnFirstShowing) {
  auto* object = engine.scene().CreateObject("A");
  object->SetActive(false);
  Make<Recorder>("a", object);
  // A frame passes while the object is hidden, and still not even Awake may run. Showing it runs
  // Awake and OnEnable inside SetActive, before any further frame; Start waits for the next frame.
  driver.RunFrames(1);
  EXPECT_TRUE(journal.empty());
  object->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  driver.RunFrames(1);
  EXPECT_EQ(journal.back(), "a.Start");
}

TEST_F(LifecycleTest, InstantiatedDuringUpdateStartsBeforeLateUpdate) {
  struct Spawner : Ticker {
    ENGINE_COMPONENT(Spawner, Ticker);
    engine::GameObject* original = nullptr;
    // Makes one copy for each time original is set, since it is reset afterwards. This override
    // does not call Ticker's, so the spawner logs no Update of its own. The copy is relabelled
    // before its Start, which is why the test can look for "copy.Start".
    void Update() override {
      if (!original) return;
      auto* copy = engine::GameObject::Instantiate(*original);
      copy->GetComponent<Ticker>()->label = "copy";
      original = nullptr;
    }
  };
  engine::GameObject prototype("proto");
  prototype.AddComponent<Ticker>()->label = "proto";
  auto* spawner = engine.scene().CreateObject("S")->AddComponent<Spawner>();
  spawner->original = &prototype;
  driver.RunFrames(1);
  journal.clear();
  spawner->original = &prototype;
  driver.RunFrames(1);
  // The copy was made with label "proto" (no designer field copies "label").
  const std::vector<std::string> expected{"R.Late", "proto.Awake", "proto.OnEnable"};
  ASSERT_GE(journal.size(), 3u);
  // The copy from the first frame also logs "copy.Late" in this frame, and the search returns the
  // earliest such entry. The new copy's Start must come before even that one.
  auto start = std::find(journal.begin(), journal.end(), "copy.Start");
  auto late = std::find(journal.begin(), journal.end(), "copy.Late");
  EXPECT_NE(start, journal.end());
  EXPECT_LT(start, late);
}

TEST_F(LifecycleTest, DeferredDestroyEmptiesHandlesAtFrameEnd) {
  auto* object = engine.scene().CreateObject("A");
  engine::Ref<Recorder> ref = Make<Recorder>("a", object);
  driver.RunFrames(1);
  // Destroy only schedules the removal: the handle stays valid until the next frame has run. After
  // that it tests false, equals null and throws when used, rather than pointing at freed memory.
  engine::GameObject::Destroy(object);
  EXPECT_TRUE(ref);
  driver.RunFrames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_THROW(ref->label, engine::MissingReferenceError);
  EXPECT_EQ(journal.back(), "a.OnDestroy");
}

TEST_F(LifecycleTest, QuitSendsApplicationQuitBeforeDestruction) {
  Make<Recorder>("a", engine.scene().CreateObject("A"));
  driver.RunFrames(1);
  journal.clear();
  // Quit does all its work within the call, so no frame is run before the journal is read.
  engine.Quit();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Quit", "a.OnDisable", "a.OnDestroy"}));
}

}  // namespace
