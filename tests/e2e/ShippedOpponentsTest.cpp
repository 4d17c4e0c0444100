/*
 * Checks the opponent prefabs as data, loaded from the asset directory rather than built by hand.
 * One test walks the templates and compares components, tag, ragdoll and ball with a table. The
 * other instantiates one opponent, sets animator parameters case by case, steps a few frames
 * through the headless driver and reads the name of the state reached. Both share the fixture,
 * which owns the engine and points its assets at the shipped folder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/HeadlessDriver.h"
#include "game/opponents/Opponent.h"

// The shipped opponents as their behaviour finds them: the kind, the tag the sensors read,
// the body, the ragdoll, the carried ball, and a controller with a state behind every
// parameter the behaviour writes.
namespace {

using engine::Animator;
using engine::GameObject;
using Kind = game::Opponent::TypeDefense;

class ShippedOpponents : public testing::Test {
 protected:
  ShippedOpponents() { assets.SetRoot(HOOPS_ASSET_DIR); }

  // Turns a failed load into an exception, which gtest reports as a failure of the running test,
  // so callers can use the reference without a null check.
  GameObject& Template(const std::string& path) {
    GameObject* found = assets.LoadTemplate(path);
    if (!found) throw std::runtime_error("no template " + path);
    return *found;
  }

  // Declaration order matters: driver and assets are both bound to engine, so it has to be
  // constructed before them and destroyed after them.
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  engine::Assets& assets = engine::Assets::Of(engine);
};

struct TemplateCase {
  const char* path;
  Kind kind;
  const char* tag;
  bool carries;
};

TEST_F(ShippedOpponents, EachKindHasItsBodyRagdollAndBall) {
  const TemplateCase cases[] = {
      {"Characters/OpponentDribble", Kind::Dribble, "Opponent", false},
      {"Characters/OpponentBlock", Kind::Block, "Opponent", false},
      {"Characters/OpponentAttack", Kind::Attack, "Untagged", true},
      {"Characters/OpponentVersus", Kind::Versus, "Untagged", true},
      {"Characters/OpponentBoss", Kind::Boss, "Opponent", false},
  };
  for (const TemplateCase& c : cases) {
    SCOPED_TRACE(c.path);
    GameObject& root = Template(c.path);
    auto* opponent = root.GetComponent<game::Opponent>();
    // ASSERT leaves the whole test, not just this case, because the lines below dereference the
    // pointer. The EXPECT checks let the remaining cases run.
    ASSERT_NE(opponent, nullptr);
    EXPECT_EQ(opponent->typeDefense(), c.kind);
    EXPECT_EQ(root.tag, c.tag);
    EXPECT_NE(root.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(root.GetComponent<engine::CapsuleCollider>(), nullptr);
    ASSERT_NE(root.GetComponent<Animator>(), nullptr);
    EXPECT_EQ(root.GetComponent<Animator>()->controller, "Animations/Opponent");
    // Guards the fixed indices below: seven entries are the least for which index 6 exists. The
    // order of the list is part of what is checked, with the hips first and the chest at 6.
    ASSERT_GE(opponent->_colRagdoll.size(), 7u);
    EXPECT_EQ(opponent->_colRagdoll[0]->gameObject().name, "Hips");
    EXPECT_EQ(opponent->_colRagdoll[6]->gameObject().name, "Chest");
    // In the template the ragdoll has to be dormant: colliders off and bodies kinematic, so the
    // bones neither collide nor get pushed by forces until something switches them on.
    for (const auto& bone : opponent->_colRagdoll) {
      ASSERT_TRUE(bone);
      EXPECT_FALSE(bone->enabled()) << bone->gameObject().name;
      auto* body = bone->GetComponent<engine::Rigidbody>();
      ASSERT_NE(body, nullptr) << bone->gameObject().name;
      EXPECT_TRUE(body->isKinematic);
    }
    EXPECT_TRUE(opponent->posBall);
    // The ball is compared as present or absent, while the anchor posBall is required of the kinds
    // that carry nothing too.
    EXPECT_EQ(static_cast<bool>(opponent->_ball), c.carries);
  }
}

struct StateCase {
  std::string name;
  std::function<void(Animator&)> set;
  std::string state;
};

TEST_F(ShippedOpponents, TheControllerReachesAStateForEveryParameter) {
  const auto trigger = [](const char* name) { return [name](Animator& a) { a.SetTrigger(name); }; };
  const auto value = [](const char* name, const char* number, int v) {
    // Captures by copy, since the returned function is stored in a StateCase and runs after this
    // call has ended. The names are string literals, so the copied pointers stay valid.
    return [=](Animator& a) {
      a.SetTrigger(name);
      a.SetInteger(number, v);
    };
  };
  // The same trigger leads to three states depending on DirX: -3 gives SlideLeft, 3 gives
  // SlideRight, and 0.5 is small enough to stay in Block.
  const auto slide = [](float dirX) {
    return [dirX](Animator& a) {
      a.SetTrigger("Block");
      a.SetFloat("DirX", dirX);
    };
  };
  std::vector<StateCase> cases = {
      {"start chases", trigger("Start"), "Run"},
      {"block stands guard", trigger("Block"), "Block"},
      {"block with the ball creeps",
       [](Animator& a) {
         a.SetBool("HoldBall", true);
         a.SetTrigger("Block");
       },
       "Creep"},
      {"the charge", trigger("BlockComplete"), "Run"},
      {"sliding to its left", slide(-3), "SlideLeft"},
      {"sliding to its right", slide(3), "SlideRight"},
      {"in line", slide(0.5f), "Block"},
      {"stumble", trigger("Stumble"), "Stumble"},
      {"counter", trigger("Counter"), "Counter"},
      {"trip", trigger("Trip"), "Trip"},
  };
  // The number picks the variant: v = 3 fires Victory with VictoryValue 3 and expects Victory3.
  // With the defeats this adds eight cases to the ten above.
  for (int v = 1; v <= 5; ++v)
    cases.push_back({"victory " + std::to_string(v), value("Victory", "VictoryValue", v),
                     "Victory" + std::to_string(v)});
  for (int v = 1; v <= 3; ++v)
    cases.push_back({"defeat " + std::to_string(v), value("Defeat", "DefeatValue", v),
                     "Defeat" + std::to_string(v)});
  GameObject* opponent = GameObject::Instantiate(Template("Characters/OpponentBlock"));
  auto* animator = opponent->GetComponent<Animator>();
  for (const StateCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one animator, so each starts from a rebind. The creep case sets HoldBall,
    // for instance, while the later in-line case expects the plain Block state.
    animator->Rebind();
    c.set(*animator);
    // A slide starts from the guard stance the Block trigger enters.
    driver.RunFrames(2);
    EXPECT_EQ(animator->currentStateName(), c.state);
  }
}

}  // namespace
