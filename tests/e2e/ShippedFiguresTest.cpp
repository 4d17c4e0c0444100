/*
 * Loads the shipped character, ball and hoop templates and the animation controllers, and holds
 * them to the names, numbers and poses the tests below spell out. Some tests only read a template
 * or controller as loaded. Others instantiate a copy of the player and step it with the driver, to
 * see which animator state a trigger leads to or how the loose bones settle. The fixture points
 * the asset library at the shipped folder first, and its lookups throw when a path finds nothing,
 * so tests can use the references they get without a check. FindNamed is the search by name that
 * nearly all of them lean on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "tests/engine/physics/PhysicsWorldFixture.h"

// The shipped figures, ball and hoop as the game's code finds them: the children it looks up
// by name, the animator parameters it sets, the events its handlers answer, and a ragdoll that
// falls like a body.
namespace {

using engine::GameObject;

// Depth first, inactive objects included: the game reaches these through scene references.
GameObject* FindNamed(const GameObject& root, const std::string& name) {
  // Each child is compared before its own subtree, and that subtree before the next sibling, so
  // with duplicate names the first in this order wins. The root itself is never compared. The
  // result is null when nothing matches, which the tests use to prove absence as well as presence.
  for (const auto& child : root.children()) {
    if (child->name == name) return child.get();
    if (GameObject* found = FindNamed(*child, name)) return found;
  }
  return nullptr;
}

class ShippedFigures : public physics_test::WorldFixture {
 protected:
  // The assets member is declared further down but is already initialised when this body runs. The
  // root has to be set before a test asks for its first template or controller, because the paths
  // they pass are relative to it.
  ShippedFigures() { assets.SetRoot(HOOPS_ASSET_DIR); }

  // Throwing turns a missing template into a failed test that names the path. Tests that set the
  // animator or move the body do so on a GameObject::Instantiate copy, not on what this returns.
  GameObject& Template(const std::string& path) {
    GameObject* found = assets.LoadTemplate(path);
    if (!found) throw std::runtime_error("no template " + path);
    return *found;
  }

  // Same contract as Template: a reference or an exception, never null.
  const engine::AnimatorController& Controller(const std::string& path) {
    const engine::AnimatorController* controller =
        engine::AnimationLibrary::Of(engine).Controller(path);
    if (!controller) throw std::runtime_error("no controller " + path);
    return *controller;
  }

  engine::Assets& assets = engine::Assets::Of(engine);
};

// The player's bones in the order the body knocks them down: 0 and 6 take the push.
const std::vector<std::string> kRagdollBones = {"Hips",      "UpperLegL", "LowerLegL", "UpperLegR",
                                                "LowerLegR", "Head",      "Chest",     "UpperArmL",
                                                "LowerArmL", "UpperArmR", "LowerArmR"};

TEST_F(ShippedFigures, PlayerHasEveryPartTheGameLooksUp) {
  const GameObject& player = Template("Characters/Player");
  EXPECT_EQ(player.tag, "Player");
  EXPECT_NE(player.GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_NE(player.GetComponent<engine::CapsuleCollider>(), nullptr);
  // The ASSERT below has to come before the controller comparison, which dereferences this
  // pointer.
  const auto* animator = player.GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->controller, "Animations/Player");

  for (const char* name : {"Spine", "HandRight", "posBall", "posDog", "posDuck", "posTurtle"})
    EXPECT_NE(FindNamed(player, name), nullptr) << name;
  // The particle system must sit on the named object itself. An effect object that merely holds
  // one in a child would fail here.
  for (const char* effect : {"psGiant", "psHit", "psDribbleWind", "electricTrail", "fireTrail",
                             "iceTrail", "psSpeedWind", "psNova", "psTornado", "psSparkle"}) {
    const GameObject* found = FindNamed(player, effect);
    ASSERT_NE(found, nullptr) << effect;
    EXPECT_NE(found->GetComponent<engine::ParticleSystem>(), nullptr) << effect;
  }
}

TEST_F(ShippedFigures, SkinsComeAsNumberedSetsWithOnlyTheFirstWorn) {
  // The numbers are part of the names, so Hair0 to Hair8 and Jersey0 to Jersey3 must all exist
  // without a gap. Adding a skin to the figure means raising the count in the table below as well.
  const GameObject& player = Template("Characters/Player");
  struct Row {
    std::string prefix;
    int count;
  };
  for (const Row& row : {Row{"Hair", 9}, Row{"Jersey", 4}}) {
    for (int i = 0; i < row.count; ++i) {
      const GameObject* item = FindNamed(player, row.prefix + std::to_string(i));
      ASSERT_NE(item, nullptr) << row.prefix << i;
      // Index 0 is the one item whose own active flag may be set. Were a second one active, the
      // template would start out wearing two hairs or two jerseys at once.
      EXPECT_EQ(item->activeSelf(), i == 0) << row.prefix << i;
      EXPECT_FALSE(item->children().empty()) << row.prefix << i << " shows nothing";
    }
    // Looks one past the end, for Hair9 and Jersey4, so an item added to the figure without a
    // matching count is caught too.
    EXPECT_EQ(FindNamed(player, row.prefix + std::to_string(row.count)), nullptr)
        << "the skin screen has " << row.count << " " << row.prefix << " items";
  }
}

// Hue in degrees and saturation of a jersey's shirt.
glm::vec2 ShirtHueAndSaturation(const GameObject& jersey) {
  // The colour is taken from the Torso part of the jersey, so other parts of a kit may be coloured
  // freely without affecting the comparison.
  const GameObject* torso = FindNamed(jersey, "Torso");
  if (!torso || !torso->GetComponent<engine::MeshRenderer>())
    throw std::runtime_error(jersey.name + " has no torso");
  const glm::vec4 c = torso->GetComponent<engine::MeshRenderer>()->material().color;
  const float high = std::max({c.x, c.y, c.z});
  const float range = high - std::min({c.x, c.y, c.z});
  // Greys, black and white have no hue. Returning here also keeps the divisions below away from
  // zero; the saturation of 0 is what lets such a shirt pass the colour test.
  if (range <= 0) return {0, 0};
  // The strongest channel picks the third of the colour wheel (red 0, green 2, blue 4, in steps of
  // 60 degrees) and the other two shift the hue within it. For (1, 0.5, 0) red is strongest and
  // the range is 1, giving 0.5, which becomes 30 degrees.
  float hue = c.x == high   ? (c.y - c.z) / range
              : c.y == high ? 2 + (c.z - c.x) / range
                            : 4 + (c.x - c.y) / range;
  // A red with more blue than green comes out negative: (1, 0, 0.5) gives -30 degrees. Adding 360
  // makes that 330, and the remainder brings hues that were already positive back below 360.
  hue = std::fmod(hue * 60 + 360, 360.0f);
  return {hue, range / high};
}

// Friend and foe must not look alike: every kit a player can wear is another hue than every
// opponent's shirt, or one of the two has next to no colour (black against red).
TEST_F(ShippedFigures, NoJerseyAPlayerCanWearIsInTheOtherTeamsColours) {
  // Compares each of the five opponents with each of the four jerseys, twenty pairs in all. The 4
  // in the inner loop has to follow the jersey count in the skins test above.
  const GameObject& player = Template("Characters/Player");
  for (const char* kind : {"Dribble", "Block", "Attack", "Versus", "Boss"}) {
    const GameObject& opponent = Template(std::string("Characters/Opponent") + kind);
    const glm::vec2 foe = ShirtHueAndSaturation(*FindNamed(opponent, "Jersey"));
    for (int i = 0; i < 4; ++i) {
      const glm::vec2 kit = ShirtHueAndSaturation(*FindNamed(player, "Jersey" + std::to_string(i)));
      const float apart = std::abs(kit.x - foe.x);
      // Hue runs in a circle, so the shorter way round counts: 350 and 10 differ by 340 one way
      // but are only 20 apart.
      const float hue = std::min(apart, 360 - apart);
      // The lower saturation of the pair decides the exception, so one nearly colourless shirt is
      // enough. Two strong colours must be more than 60 degrees apart; exactly 60 fails.
      EXPECT_TRUE(hue > 60 || std::min(kit.y, foe.y) < 0.35f)
          << kind << " against jersey " << i << ": hues " << kit.x << " and " << foe.x;
    }
  }
}

// The riding pets hang from the bones they sit on, so a spin or a lean carries them along.
TEST_F(ShippedFigures, ThePetsAnchorsRideTheHeadAndTheBack) {
  const GameObject& player = Template("Characters/Player");
  EXPECT_EQ(FindNamed(player, "posDuck")->parent()->name, "Head");
  EXPECT_EQ(FindNamed(player, "posTurtle")->parent()->name, "Chest");
}

TEST_F(ShippedFigures, RagdollBonesWaitKinematicWithTheirCollidersOff) {
  const GameObject& player = Template("Characters/Player");
  // While the player is up, the bones must neither fall nor collide. These are the same three
  // settings that the falling test further down reverses on each bone.
  for (const std::string& name : kRagdollBones) {
    SCOPED_TRACE(name);
    const GameObject* bone = FindNamed(player, name);
    ASSERT_NE(bone, nullptr);
    const auto* body = bone->GetComponent<engine::Rigidbody>();
    const auto* collider = bone->GetComponent<engine::Collider>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    EXPECT_FALSE(collider->enabled());
    const auto* joint = bone->GetComponent<engine::Joint>();
    // The hips are the top of the ragdoll and have no bone to hang from, so a joint here is an
    // error, while each of the other ten bones needs one.
    if (name == "Hips") {
      EXPECT_EQ(joint, nullptr);
      continue;
    }
    ASSERT_NE(joint, nullptr);
    // A joint without a connected body would tie the bone to a fixed point in the world instead of
    // to the figure. The check also guards the dereference below.
    ASSERT_NE(joint->connectedBody.get(), nullptr);
    // Jointed to a bone above it, in this copy of the template.
    EXPECT_TRUE(bone->IsChildOf(joint->connectedBody->gameObject()));
  }
}

TEST_F(ShippedFigures, BallAndHoopCarryTheirLooksAndTheScoringZone) {
  const GameObject& ball = Template("Court/Ball");
  EXPECT_EQ(ball.tag, "Ball");
  EXPECT_NE(ball.GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_NE(ball.GetComponent<engine::SphereCollider>(), nullptr);
  EXPECT_NE(ball.GetComponent<engine::TrailRenderer>(), nullptr);
  ASSERT_NE(FindNamed(ball, "ChildBall"), nullptr);
  // The three looks are hidden in the template and hang below ChildBall, so whatever turns that
  // object turns them as well.
  for (const char* look : {"ballElectric", "ballFire", "ballIce"}) {
    const GameObject* found = FindNamed(ball, look);
    ASSERT_NE(found, nullptr) << look;
    EXPECT_FALSE(found->activeSelf()) << look << " shows only with its bonus";
    EXPECT_TRUE(found->IsChildOf(*FindNamed(ball, "ChildBall"))) << look << " must spin along";
  }

  const GameObject& hoop = Template("Court/Hoop");
  const GameObject* net = FindNamed(hoop, "NetHoop");
  const GameObject* dunk = FindNamed(hoop, "posDunk");
  const GameObject* rim = FindNamed(hoop, "Rim");
  ASSERT_NE(net, nullptr);
  ASSERT_NE(dunk, nullptr);
  ASSERT_NE(rim, nullptr);
  // The game aims shots 1.25 beyond and 1 above the dunk point: that must be the rim.
  const glm::vec3 aim = dunk->transform().localPosition() + glm::vec3(0, 1, 1.25f);
  // Both sides are local positions, so the comparison relies on the dunk point and the rim being
  // placed in the same parent space. Moving one of them in the template without the other breaks
  // the aim.
  EXPECT_LT(glm::distance(aim, rim->transform().localPosition()), 0.05f);
  // The net is stretched from its top when the ball drops through.
  EXPECT_LT(glm::distance(net->transform().localPosition(), rim->transform().localPosition()),
            0.05f);
  std::vector<engine::Collider*> zones;
  for (auto* collider : hoop.GetComponentsInChildren<engine::Collider>(true))
    if (collider->gameObject().tag == "CanScore") zones.push_back(collider);
  // Exactly one collider below the hoop may carry the tag; the ASSERT also keeps zones[0] valid.
  // It must be a trigger, since a solid collider would stop the ball instead of letting it
  // through.
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_TRUE(zones[0]->isTrigger);
}

// One parameter that a controller must declare. The kind counts as much as the name: a Bool
// declared where a Trigger is expected would stay set after its transition.
struct ParameterCase {
  std::string controller;
  std::string name;
  engine::AnimatorParameterKind kind;
};

TEST_F(ShippedFigures, ControllersDeclareEveryParameterTheGameSets) {
  using Kind = engine::AnimatorParameterKind;
  // The parameters of mixed kinds are written out here; the player's triggers and integers follow
  // in two loops, since within each loop only the name differs.
  std::vector<ParameterCase> cases = {
      {"Animations/Ally", "Sign", Kind::Trigger},
      {"Animations/Spectator", "AnimationIdle", Kind::Int},
      {"Animations/Player", "Weak", Kind::Bool},
      {"Animations/Player", "HoldBall", Kind::Bool},
      {"Animations/Player", "DirX", Kind::Float},
      {"Animations/Player", "VelocityY", Kind::Float},
  };
  for (const char* trigger :
       {"Start", "Block", "Defeat", "Victory", "Stumble", "BlockComplete", "Pass", "ReverseDribble",
        "BehindTheBack", "Shoot", "Dunk", "Jump", "Bait", "PrepareShoot", "EndFreeShoot"})
    cases.push_back({"Animations/Player", trigger, Kind::Trigger});
  for (const char* value :
       {"DefeatValue", "VictoryValue", "DribbleValue", "DunkValue", "JumpValue"})
    cases.push_back({"Animations/Player", value, Kind::Int});

  for (const ParameterCase& c : cases) {
    SCOPED_TRACE(c.controller + " " + c.name);
    const engine::AnimatorController& controller = Controller(c.controller);
    // Parameters are found by the hash of their name, and a negative index means there is none.
    // The ASSERT must stop the test before that index is cast to an unsigned one and used.
    const int index = controller.FindParameter(engine::Animator::StringToHash(c.name));
    ASSERT_GE(index, 0);
    EXPECT_EQ(controller.parameters[static_cast<std::size_t>(index)].kind, c.kind);
  }
}

// What the body's handlers answer; any other name in a clip is a typo nobody hears.
const std::set<std::string> kHandlers = {"BallHoop",        "ShootBall",    "SoundFootstep",
                                         "SoundBasketBall", "WhooshDunk",   "SlowMotion",
                                         "SlowMotion2",     "NormalMotion", "Shock"};

TEST_F(ShippedFigures, PlayerClipsCallOnlyRealHandlersAndGiveTimeBack) {
  // Walks every state of the controller, so a new state is covered without touching the test, but
  // each one must have a clip.
  for (const engine::AnimatorState& state : Controller("Animations/Player").states) {
    SCOPED_TRACE(state.name);
    ASSERT_NE(state.clip, nullptr);
    // Follows the clock through one clip in the order of its event list. SlowMotion then ShootBall
    // ends at normal speed and passes; ShootBall then SlowMotion2 leaves the flag set and fails.
    // The flag starts afresh for each state, so one clip cannot rely on another to restore the
    // speed.
    bool slowed = false;
    for (const engine::AnimationEvent& event : state.clip->events()) {
      EXPECT_TRUE(kHandlers.count(event.name)) << event.name;
      if (event.name == "SlowMotion" || event.name == "SlowMotion2") slowed = true;
      // These three all put the clock back to normal speed.
      if (event.name == "NormalMotion" || event.name == "ShootBall" || event.name == "BallHoop")
        slowed = false;
    }
    EXPECT_FALSE(slowed) << "the clip ends with the game still in slow motion";
  }
}

// A state and one event its clip has to contain. A state that needs several events gets a row for
// each, as Run does for the footstep and the bounce.
struct MoveCase {
  std::string state;  // the animation the move plays
  std::string event;  // what it must fire
};

TEST_F(ShippedFigures, MovesFireTheEventsThatCarryThemThrough) {
  const engine::AnimatorController& controller = Controller("Animations/Player");
  const std::vector<MoveCase> cases = {
      {"Shoot", "ShootBall"},       {"Dunk", "BallHoop"},
      {"DunkWindmill", "BallHoop"}, {"Bait", "Shock"},
      {"Run", "SoundFootstep"},     {"Run", "SoundBasketBall"},
      {"RunWeak", "SoundFootstep"}, {"Dunk", "WhooshDunk"},
      {"Shoot", "SlowMotion2"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.state + " " + c.event);
    // The name is that of the controller's state, not of the clip, so giving a state another clip
    // brings that clip under these demands.
    const int index = controller.FindState(c.state);
    ASSERT_GE(index, 0);
    const auto& events = controller.states[static_cast<std::size_t>(index)].clip->events();
    EXPECT_TRUE(std::any_of(events.begin(), events.end(),
                            [&](const engine::AnimationEvent& e) { return e.name == c.event; }));
  }
}

// A way of setting parameters and the state it must lead to after a single frame. The name only
// labels a failure.
struct TriggerCase {
  std::string name;
  std::function<void(engine::Animator&)> set;
  std::string state;
};

TEST_F(ShippedFigures, PlayerAnimatorReachesTheMoveEachTriggerAsksFor) {
  using engine::Animator;
  // The returned function keeps the bare pointer to the name, which is sound for the string
  // literals passed here but would not be for a temporary string.
  const auto trigger = [](const char* name) { return [name](Animator& a) { a.SetTrigger(name); }; };
  // Sets the trigger and then the integer that selects the variant. The order does not matter as
  // long as both are set before the next frame, when the animator picks its transition.
  const auto with = [](const char* name, const char* value, int v) {
    return [=](Animator& a) {
      a.SetTrigger(name);
      a.SetInteger(value, v);
    };
  };
  const std::vector<TriggerCase> cases = {
      {"start runs", trigger("Start"), "Run"},
      {"weak start limps",
       [](Animator& a) {
         a.SetBool("Weak", true);
         a.SetTrigger("Start");
       },
       "RunWeak"},
      {"block", trigger("Block"), "Block"},
      {"shoot", trigger("Shoot"), "Shoot"},
      {"dunk 1", with("Dunk", "DunkValue", 1), "Dunk"},
      {"dunk 2 goes wide", with("Dunk", "DunkValue", 2), "DunkWindmill"},
      {"jump 3", with("Jump", "JumpValue", 3), "Jump"},
      {"reverse dribble", with("ReverseDribble", "DribbleValue", 1), "ReverseDribble"},
      {"turtle spin lasts longer", with("ReverseDribble", "DribbleValue", 4), "ReverseDribbleLong"},
      {"victory 5", with("Victory", "VictoryValue", 5), "Victory2"},
      {"victory 3", with("Victory", "VictoryValue", 3), "Victory3"},
      {"defeat 1", with("Defeat", "DefeatValue", 1), "Defeat1"},
      {"defeat 2", with("Defeat", "DefeatValue", 2), "Defeat2"},
      {"bait", trigger("Bait"), "Bait"},
      {"prepare shoot", trigger("PrepareShoot"), "PrepareShoot"},
      {"end free shoot", trigger("EndFreeShoot"), "EndFreeShoot"},
      {"steal", trigger("BlockComplete"), "BlockComplete"},
      {"pass", trigger("Pass"), "Pass"},
      {"behind the back", trigger("BehindTheBack"), "BehindTheBack"},
  };
  GameObject* player = GameObject::Instantiate(Template("Characters/Player"));
  auto* animator = player->GetComponent<Animator>();
  for (const TriggerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one player, so each starts by resetting the animator. Otherwise a case would
    // begin in the state the previous one reached, with leftovers such as Weak still set.
    animator->Rebind();
    c.set(*animator);
    // One frame has to be enough to enter the state; a transition that waits for the current clip
    // to finish would fail here.
    driver.RunFrames(1);
    EXPECT_EQ(animator->currentStateName(), c.state);
  }
}

TEST_F(ShippedFigures, StumbleAndPassReturnToTheRunTheyInterrupted) {
  GameObject* player = GameObject::Instantiate(Template("Characters/Player"));
  auto* animator = player->GetComponent<engine::Animator>();
  // Runs both moves from both kinds of run, four combinations in all. Weak is set once before
  // Start and not touched again, so the way back has to follow the flag, not a fixed state.
  for (const bool weak : {false, true}) {
    for (const char* move : {"Stumble", "Pass"}) {
      SCOPED_TRACE(std::string(move) + (weak ? " weak" : ""));
      animator->Rebind();
      animator->SetBool("Weak", weak);
      animator->SetTrigger("Start");
      // The frame between the two triggers lets the run begin, so that the move really interrupts
      // it instead of competing with Start.
      driver.RunFrames(1);
      animator->SetTrigger(move);
      driver.RunFrames(1);
      EXPECT_EQ(animator->currentStateName(), move);
      // Long enough for either move to play out. A longer clip for one of them would need a longer
      // wait here.
      driver.RunFor(1.5f);
      EXPECT_EQ(animator->currentStateName(), weak ? "RunWeak" : "Run");
    }
  }
}

TEST_F(ShippedFigures, DefenceShufflesWhileTheBodyStillSlidesToItsTarget) {
  GameObject* player = GameObject::Instantiate(Template("Characters/Player"));
  auto* animator = player->GetComponent<engine::Animator>();
  animator->SetTrigger("Block");
  driver.RunFrames(2);
  EXPECT_EQ(animator->currentStateName(), "Block");
  // A sideways DirX of 1 must switch the stance to the slide within one frame, and 0 must bring it
  // back just as fast. Only the positive direction is tried.
  animator->SetFloat("DirX", 1);
  driver.RunFrames(1);
  EXPECT_EQ(animator->currentStateName(), "BlockSlide");
  animator->SetFloat("DirX", 0);
  driver.RunFrames(1);
  EXPECT_EQ(animator->currentStateName(), "Block");
}

TEST_F(ShippedFigures, FallenPlayerStaysInOnePieceWithinHumanLimits) {
  // Gives the bones something to land on; the height checks at the end measure against it.
  Floor();
  GameObject* player = GameObject::Instantiate(Template("Characters/Player"));
  player->transform().SetPosition({0, 0, 0});
  // What the body does when it falls: the capsule and the animator off, the bones loose.
  player->GetComponent<engine::Animator>()->SetEnabled(false);
  player->GetComponent<engine::CapsuleCollider>()->SetEnabled(false);
  auto* root = player->GetComponent<engine::Rigidbody>();
  // The root stays where it was placed while the bones fall away from it, so its position is still
  // the origin when the push is applied below.
  root->isKinematic = true;
  root->useGravity = false;
  std::vector<GameObject*> bones;
  for (const std::string& name : kRagdollBones) {
    GameObject* bone = FindNamed(*player, name);
    bones.push_back(bone);
    auto* body = bone->GetComponent<engine::Rigidbody>();
    // Clears the waiting state that the ragdoll test above demands of each bone. All bones are
    // released before the first frame runs, so none falls while its neighbour is still held.
    body->isKinematic = false;
    body->useGravity = true;
    bone->GetComponent<engine::Collider>()->SetEnabled(true);
  }
  driver.RunFrames(1);
  // Each joint sits at its bone's origin: where that lies in the connected bone must hold.
  const auto inParent = [](const GameObject& bone) {
    // Measured in the connected bone's own space, the point does not change when the pair moves or
    // turns together, only when the joint itself is pulled apart.
    const GameObject& parent = bone.GetComponent<engine::Joint>()->connectedBody->gameObject();
    return parent.transform().InverseTransformPoint(bone.transform().position());
  };
  std::vector<glm::vec3> rest;
  // The hips have no joint and get a zero as a placeholder, which keeps this list in step with the
  // bones by index. The loop below skips them again.
  for (GameObject* bone : bones)
    rest.push_back(bone->GetComponent<engine::Joint>() ? inParent(*bone) : glm::vec3(0));
  // Indices into kRagdollBones, the hips and the chest; reordering that list would push other
  // bones. The push is applied at the figure's origin, away from the bones, so it turns them as
  // well as throwing them back.
  for (const std::size_t pushed : {0u, 6u})
    bones[pushed]->GetComponent<engine::Rigidbody>()->AddImpulseAtPosition(
        {0, 30, -30}, player->transform().position());

  float widest = 0;
  // 240 frames make the four seconds named in the message below. The largest gap over all frames
  // is kept, so a joint that parts in the impact and closes again still fails.
  for (int frame = 0; frame < 240; ++frame) {
    driver.RunFrames(1);
    for (std::size_t i = 0; i < bones.size(); ++i)
      if (bones[i]->GetComponent<engine::Joint>())
        widest = std::max(widest, glm::distance(inParent(*bones[i]), rest[i]));
  }
  EXPECT_LT(widest, 0.1f) << "a joint came apart";

  for (GameObject* bone : bones) {
    SCOPED_TRACE(bone->name);
    const glm::vec3 at = bone->transform().position();
    EXPECT_GT(at.y, -0.05f) << "through the floor";
    // The limit holds for each bone, the head included, so a body left sitting or propped up fails
    // even when its hips are on the floor.
    EXPECT_LT(at.y, 0.7f) << "still standing";
    EXPECT_LT(glm::length(bone->GetComponent<engine::Rigidbody>()->velocity()), 0.5f)
        << "still moving after four seconds";
  }
  // Knees bend backwards only and elbows forwards only, within what the hinges allow.
  struct Bend {
    // The sign says which way the joint may bend: 1 for knees, whose lower limb swings back, and
    // -1 for elbows, whose lower limb swings forward.
    const char* bone;
    float sign;
  };
  for (const Bend& bend :
       {Bend{"LowerLegL", 1}, Bend{"LowerLegR", 1}, Bend{"LowerArmL", -1}, Bend{"LowerArmR", -1}}) {
    SCOPED_TRACE(bend.bone);
    GameObject* lower = FindNamed(*player, bend.bone);
    const GameObject* upper = lower->parent();
    // The limbs extend along their negative up axis, so this is the direction from the knee or
    // elbow towards the foot or hand.
    const glm::vec3 down = -lower->transform().up();
    const glm::vec3 upperDown = -upper->transform().up();
    const glm::vec3 upperForward = upper->transform().forward();
    // Positive when the lower limb swings back (toward -forward) from the upper limb's line.
    const float back = -glm::dot(down, upperForward) * bend.sign;
    // The cosine of the bend: 1 for a straight limb, 0 for a right angle. A knee bent 90 degrees
    // backwards has back at 1 and straight at 0.
    const float straight = glm::dot(down, upperDown);
    // Allows about 11.5 degrees the wrong way (the sine is 0.2) as slack for the solver.
    EXPECT_GT(back, -0.2f) << "bent the wrong way";
    // -0.75 is the cosine of about 139 degrees, the furthest a limb may fold.
    EXPECT_GT(straight, -0.75f) << "folded past the limit";
  }
}

}  // namespace
