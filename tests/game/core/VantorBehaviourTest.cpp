/*
 * Covers the base class of the game's behaviours and its singleton helper. Creating a behaviour
 * scans the scene and fills the empty slots of a registry that all behaviours share, so one probe
 * can read what another one's creation found. The remaining tests cover delayed callbacks, the
 * destroy hook, duplicate singletons and keyboard input. Destruction and callbacks take effect as
 * frames run, so the tests step the driver before they check them.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/GameObject.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/input/KeyboardService.h"
#include "engine/time/Time.h"
#include "game/core/Cam.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/core/ISingleton.h"
#include "game/core/ResourcesManager.h"
#include "game/court/Player.h"
#include "game/services/VantorManager.h"

namespace {

class Probe : public game::VantorBehaviour {
  ENGINE_COMPONENT(Probe, game::VantorBehaviour);

 public:
  int destroyedInPlay = 0;
  int fired = 0;
  // Static, because the count has to be read after the instance that raised it is gone. Tests that
  // use it reset it first.
  static inline int destroyedNotQuitting = 0;

 protected:
  void OnDestroyNotQuitting() override { ++destroyedNotQuitting; }
};

// The smallest possible singleton. Passing itself as the template argument gives it an Instance of
// its own, apart from Counted's.
class Solo : public game::ISingleton<Solo> {
  ENGINE_COMPONENT(Solo, game::ISingleton<Solo>);
};

struct Hooks {
  int awokeAsInstance = 0, enabled = 0, started = 0, updated = 0;
  // Compares all four counters at once. The stream operator below lets a failed check print them
  // by name.
  bool operator==(const Hooks&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Hooks& h) {
    return out << "awoke as instance " << h.awokeAsInstance << ", enabled " << h.enabled
               << ", started " << h.started << ", updated " << h.updated;
  }
};

// Counts the hooks that all instances together receive.
class Counted : public game::ISingleton<Counted> {
  ENGINE_COMPONENT(Counted, game::ISingleton<Counted>);

 public:
  // Shared by the first instance and its duplicate, so one stray hook on the duplicate shows up as
  // a count too many. It must be cleared before each round.
  static inline Hooks hooks;

  void OnEnable() override { ++hooks.enabled; }
  void Start() override { ++hooks.started; }
  void Update() override { ++hooks.updated; }

 protected:
  void AwakeInstance() override { ++hooks.awokeAsInstance; }
};

class VantorBehaviourTest : public testing::Test {
 protected:
  engine::GameObject* Root(const std::string& name) { return engine.scene().CreateObject(name); }
  template <class T>
  T* Add(engine::GameObject* object) {
    return object->AddComponent<T>();
  }
  void AddSingleObjects(engine::GameObject* root) {
    Add<game::Game>(root);
    Add<game::DataManager>(root);
    Add<game::ResourcesManager>(root);
    Add<game::Cam>(root);
  }

  // Declared before the driver, which is constructed from it, and therefore destroyed after it.
  engine::Engine engine;
  // Each frame lasts 0.1 s, so RunFor(1) takes about ten frames.
  engine::HeadlessDriver driver{engine, 0.1f};
};

TEST_F(VantorBehaviourTest, RegistryIsEmptyBeforeAnyBehaviourOfThisSceneIsCreated) {
  Probe probe;  // never created in a scene: reads what earlier scenes left, all gone
  EXPECT_EQ(probe.player(), nullptr);
  EXPECT_EQ(probe.game(), nullptr);
}

// The scan goes depth first: the player two levels down under "Deep" wins over the one on
// "Sibling", though that one sits nearer the root. All candidates are under inactive roots, so the
// scan must not skip those.
TEST_F(VantorBehaviourTest, ScanTakesTheFirstFoundAndRegistersInactiveObjects) {
  engine::GameObject* first = Root("First");
  first->SetActive(false);
  engine::GameObject* firstChild = engine.scene().CreateObject("Deep", first);
  auto* earlierPlayer = Add<game::Player>(engine.scene().CreateObject("Deeper", firstChild));
  auto* laterSibling = engine.scene().CreateObject("Sibling", first);
  Add<game::Player>(laterSibling);
  auto* inactiveCam = Add<game::Cam>(engine.scene().CreateObject("CamHolder", first));
  engine::GameObject* second = Root("Second");
  second->SetActive(false);
  Add<game::Player>(second);
  Add<game::Game>(second);
  Add<game::DataManager>(second);
  Add<game::ResourcesManager>(second);
  auto* probe = Add<Probe>(Root("Probe"));
  EXPECT_EQ(probe->player(), earlierPlayer);
  EXPECT_EQ(probe->cam(), inactiveCam);
  ASSERT_NE(probe->game(), nullptr);
}

TEST_F(VantorBehaviourTest, DestroyedObjectCountsAsEmptyAndIsReplacedByTheNextScan) {
  engine::GameObject* root = Root("Root");
  AddSingleObjects(root);
  engine::GameObject* firstPlayer = Root("Player1");
  Add<game::Player>(firstPlayer);
  auto* probe = Add<Probe>(Root("Probe"));
  EXPECT_EQ(probe->player(), firstPlayer->GetComponent<game::Player>());
  auto* secondPlayer = Add<game::Player>(Root("Player2"));
  EXPECT_EQ(probe->player(), firstPlayer->GetComponent<game::Player>());  // never overwritten
  engine::GameObject::Destroy(firstPlayer);
  // Destroy does its work as the frame runs. After it the registry slot must read as null and not
  // as a pointer to the dead player.
  driver.RunFrames(1);
  EXPECT_EQ(probe->player(), nullptr);
  // Creating any behaviour scans again and fills the empty slot. The check goes through the older
  // probe, which shows that the slot is shared.
  Add<Probe>(Root("AnotherProbe"));
  EXPECT_EQ(probe->player(), secondPlayer);
}

TEST_F(VantorBehaviourTest, ToolkitManagerIsPickedUpByTheNextCreation) {
  auto* probe = Add<Probe>(Root("Probe"));
  EXPECT_EQ(probe->vantorManager(), nullptr);
  auto* toolkit = Add<Vantor::GameUtils::VantorManager>(Root("Toolkit"));
  // Adding the toolkit does not register it. The slot stays empty until the next behaviour is
  // created.
  EXPECT_EQ(probe->vantorManager(), nullptr);
  Add<Probe>(Root("Later"));
  EXPECT_EQ(probe->vantorManager(), toolkit);
}

TEST_F(VantorBehaviourTest, InvokeCallbackWaitsInGameOrRealTimeAndNeverInsideTheCall) {
  auto* probe = Add<Probe>(Root("Probe"));
  // Stops game time, so that only the callbacks asked to run in real time can fire. They add 1, 10
  // and 100, so the sum tells which of them ran and how often.
  engine::Time::SetTimeScale(0);
  probe->InvokeCallback(1, [probe] { probe->fired += 1; });
  probe->InvokeCallback(
      1, [probe] { probe->fired += 10; }, true);
  probe->InvokeCallback(
      0, [probe] { probe->fired += 100; }, true);
  // Even a delay of zero waits for a frame and does not run inside InvokeCallback.
  EXPECT_EQ(probe->fired, 0);
  driver.RunFrames(1);
  EXPECT_EQ(probe->fired, 100);
  driver.RunFor(1.0f);
  EXPECT_EQ(probe->fired, 110);
  driver.RunFor(5.0f);
  // Five more real seconds change nothing: the game-time callback is still frozen and the
  // real-time ones do not repeat.
  EXPECT_EQ(probe->fired, 110);
  engine::Time::SetTimeScale(1);
  // The game-time wait starts only now. The extra 0.1 s gives its one second a frame to spare, and
  // the sum reaches 111.
  driver.RunFor(1.1f);
  EXPECT_EQ(probe->fired, 111);
}

TEST_F(VantorBehaviourTest, DeactivatingTheOwnerDropsItsPendingActions) {
  auto* probe = Add<Probe>(Root("Probe"));
  probe->InvokeCallback(0.2f, [probe] { ++probe->fired; });
  probe->gameObject().SetActive(false);
  // Switching the owner back on must not revive the action. The run below is five times as long as
  // its delay.
  probe->gameObject().SetActive(true);
  driver.RunFor(1);
  EXPECT_EQ(probe->fired, 0);
}

TEST_F(VantorBehaviourTest, DestroyHookRunsDuringPlayButNotOnQuit) {
  Probe::destroyedNotQuitting = 0;
  engine::GameObject* doomed = Root("Doomed");
  Add<Probe>(doomed);
  Add<Probe>(Root("Survivor"));
  engine::GameObject::Destroy(doomed);
  driver.RunFrames(1);
  EXPECT_EQ(Probe::destroyedNotQuitting, 1);
  // "Survivor" is still alive here, so quitting destroys it, and the count must stay at 1.
  engine.Quit();
  EXPECT_EQ(Probe::destroyedNotQuitting, 1);
}

TEST_F(VantorBehaviourTest, SecondSingletonRemovesItselfAndTheFirstStays) {
  auto* first = Add<Solo>(Root("First"));
  engine::GameObject* secondObject = Root("Second");
  Add<Solo>(secondObject);
  driver.RunFrames(1);
  EXPECT_EQ(Solo::Instance(), first);
  EXPECT_EQ(secondObject->GetComponent<Solo>(), nullptr);
  // Only the surplus component goes. The object that carried it stays alive with whatever else it
  // holds.
  EXPECT_TRUE(engine::Object::IsAlive(secondObject->Handle()));
  engine::GameObject::Destroy(&first->gameObject());
  driver.RunFrames(1);
  EXPECT_EQ(Solo::Instance(), nullptr);
}

TEST_F(VantorBehaviourTest, ADuplicateSingletonStopsAtOnceWhereverItAppears) {
  struct Where {
    const char* name;
    bool sameObject;
    bool duringPlay;
  };
  for (const Where where : {Where{"another object at load", false, false},
                            Where{"the same object at load", true, false},
                            Where{"another object during play", false, true},
                            Where{"the same object during play", true, true}}) {
    SCOPED_TRACE(where.name);
    Counted::hooks = {};
    engine::GameObject* firstObject = Root("First");
    auto* first = Add<Counted>(firstObject);
    // One frame lets the first instance start and update before the duplicate arrives. With none,
    // both are there before the first frame.
    const int framesBefore = where.duringPlay ? 1 : 0;
    driver.RunFrames(framesBefore);
    engine::GameObject* secondObject = where.sameObject ? firstObject : Root("Second");
    // Held as a Ref, which turns empty once the component is destroyed, where a raw pointer would
    // dangle.
    const engine::Ref<Counted> duplicate = Add<Counted>(secondObject);
    driver.RunFrames(1);
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Counted::Instance(), first);
    EXPECT_EQ(firstObject->GetComponent<Counted>(), first);
    EXPECT_TRUE(secondObject->activeSelf());
    // These are the first instance's hooks alone: one awake, one enable, one start and an update
    // per frame. That means 0 + 1 = 1 update at load and 1 + 1 = 2 during play, so the duplicate
    // received nothing.
    EXPECT_EQ(Counted::hooks, (Hooks{1, 1, 1, framesBefore + 1}));
    // Clears the scene for the next round, which must begin without an instance. When both shared
    // one object, it is destroyed only once.
    engine::GameObject::Destroy(firstObject);
    if (!where.sameObject) engine::GameObject::Destroy(secondObject);
    driver.RunFrames(1);
    EXPECT_EQ(Counted::Instance(), nullptr);
  }
}

}  // namespace

namespace {

// The callback captures a local string and must run only after Confirm. The first opening is
// cancelled before any frame has run, the second is confirmed a frame later, and in both cases
// frames follow so that a late callback would be noticed.
TEST_F(VantorBehaviourTest, KeyboardHandsOverConfirmedTextOnly) {
  auto* probe = Add<Probe>(Root("Probe"));
  std::string typed;
  auto& keyboard = engine::KeyboardService::Of(engine);
  probe->OpenKeyboard([&](const std::string& text) { typed = text; }, "Player");
  keyboard.Cancel();
  driver.RunFrames(2);
  EXPECT_EQ(typed, "");
  probe->OpenKeyboard([&](const std::string& text) { typed = text; }, "Player");
  driver.RunFrames(1);
  keyboard.Confirm("Ace");
  driver.RunFrames(2);
  EXPECT_EQ(typed, "Ace");
}

}  // namespace
