/*
 * Checks how an Animator turns a controller's curves into poses, and how curves are evaluated on
 * their own. Curve and Key build the JSON, the fixture writes it and adds the animator, and the
 * tests run frames and read the transforms back. Further tests cover when a controller is read,
 * disabling, real time against scaled time, logging of unknown names, and scene data. The two
 * AnimatorCurveTest cases call AnimationCurve directly and need no engine.
 */
#include <cstring>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace {

using nlohmann::json;

// The path is relative to the animator's object, and an empty path means that object itself.
// Taking the keys as a vector makes even a single key an array in the JSON.
json Curve(const std::string& path, const std::string& property, std::vector<json> keys) {
  return {{"path", path}, {"property", property}, {"keys", keys}};
}

json Key(float time, const json& value) {
  return {{"time", time}, {"value", value}};
}

class AnimatorTest : public AnimatorFixture {
 protected:
  // Player/Body/HandRight, with a one-second clip raising the hand by 2.
  engine::GameObject* BuildPlayer() {
    engine::GameObject* player = engine.scene().CreateObject("Player");
    engine::GameObject* body = engine.scene().CreateObject("Body", player);
    hand = engine.scene().CreateObject("HandRight", body);
    WriteRaise();
    return player;
  }
  // Kept apart from BuildPlayer so that a test whose objects come from scene data can write the
  // same controller.
  void WriteRaise() {
    WriteSingleClip(
        "Controllers/Raise",
        {{"length", 1},
         {"curves",
          {Curve("Body/HandRight", "localPosition", {Key(0, {0, 0, 0}), Key(1, {0, 2, 0})})}}},
        false);
  }
  engine::GameObject* hand = nullptr;
};

TEST_F(AnimatorTest, CurveMovesAChildAlongItsKeys) {
  engine::Animator* animator = MakeAnimator("Controllers/Raise", BuildPlayer());
  driver.RunFor(0.5f);
  // The first check compares the pose with the clip's own time, so it can be tight. The second
  // pins that time to about half a second; 0.05 leaves room for one frame, which at 60 a second
  // moves the hand by 0.033.
  EXPECT_NEAR(hand->transform().localPosition().y, 2 * animator->normalizedTime(), 1e-4);
  EXPECT_NEAR(hand->transform().localPosition().y, 1, 0.05);
  driver.RunFor(1);
  EXPECT_FLOAT_EQ(hand->transform().localPosition().y, 2);
}

TEST_F(AnimatorTest, EveryPropertyFollowsItsCurveAndMissingChildrenAreSkipped) {
  engine::GameObject* player = engine.scene().CreateObject("Player");
  engine::GameObject* arm = engine.scene().CreateObject("Arm", player);
  engine::GameObject* badge = engine.scene().CreateObject("Badge", player);
  // The run of 1.2 s passes the end of the clip, so the last keys hold: 90 degrees, scale 3, badge
  // off. The curve for the absent Ghost/Limb comes first and must not stop the others; it is
  // logged once, not once per frame.
  WriteSingleClip("Controllers/All",
                  {{"length", 1},
                   {"curves",
                    {Curve("Ghost/Limb", "localPosition", {Key(0, {1, 1, 1})}),
                     Curve("Arm", "localEulerAngles", {Key(0, {0, 0, 0}), Key(1, {0, 90, 0})}),
                     Curve("", "localScale", {Key(0, {1, 1, 1}), Key(1, {3, 3, 3})}),
                     Curve("Badge", "active", {Key(0, true), Key(0.5, false)})}}},
                  false);
  MakeAnimator("Controllers/All", player);
  driver.RunFor(1.2f);
  EXPECT_NEAR(arm->transform().localEulerAngles().y, 90, 1e-3);
  EXPECT_FLOAT_EQ(player->transform().localScale().x, 3);
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_EQ(LinesContaining(engine::Log::Level::Debug, "Ghost/Limb"), 1);
}

// A clip held still is not set again each frame, yet a pose code or physics gave the object
// since is put back, whether the clip holds an angle, a place or a size.
TEST_F(AnimatorTest, AStillChannelPutsBackAPoseChangedByOthers) {
  engine::GameObject* player = engine.scene().CreateObject("Player");
  engine::GameObject* arm = engine.scene().CreateObject("Arm", player);
  WriteSingleClip("Controllers/Still",
                  {{"length", 1},
                   {"curves",
                    {Curve("Arm", "localEulerAngles", {Key(0, {0, 40, 0})}),
                     Curve("Arm", "localPosition", {Key(0, {0, 1, 0})}),
                     Curve("Arm", "localScale", {Key(0, {2, 2, 2})})}}},
                  true);
  MakeAnimator("Controllers/Still", player);
  driver.RunFrames(3);
  engine::Transform& held = arm->transform();
  // This has to be a copy, because held refers to the live transform that is overwritten next.
  const glm::quat pose = held.localRotation();
  EXPECT_NEAR(held.localEulerAngles().y, 40, 1e-3);
  held.SetLocalEulerAngles({0, -70, 0});
  held.SetLocalPosition({5, 5, 5});
  held.SetLocalScale({1, 1, 1});
  // An angle of -70 degrees reads back as 290.
  EXPECT_NEAR(held.eulerAngles().y, 290, 1e-3);  // the world pose follows at once
  driver.RunFrames(1);
  EXPECT_EQ(held.localRotation(), pose);
  EXPECT_EQ(held.localPosition(), glm::vec3(0, 1, 0));
  EXPECT_EQ(held.localScale(), glm::vec3(2));
  EXPECT_NEAR(held.eulerAngles().y, 40, 1e-3);
}

// A new controller path is read when the animator is next enabled or rebound, not by every
// frame: until then the old controller plays on.
TEST_F(AnimatorTest, ANewControllerPathPlaysFromTheNextEnableOrRebind) {
  engine::Animator* animator = MakeAnimator("Controllers/Raise", BuildPlayer());
  WriteSingleClip(
      "Controllers/Lower",
      {{"length", 1},
       {"curves",
        {Curve("Body/HandRight", "localPosition", {Key(0, {0, 0, 0}), Key(1, {0, -2, 0})})}}},
      false);
  // The checks read the moving hand through this reference. It works only while localPosition
  // returns a reference; a returned copy would freeze the height at its first value.
  const float& height = hand->transform().localPosition().y;
  driver.RunFor(0.5f);
  animator->controller = "Controllers/Lower";
  // The old clip goes on from 0.5 s to about 0.7 s, a height near 1.4. Had the new path been read
  // at once, the hand would be heading for -2.
  driver.RunFor(0.2f);
  EXPECT_GT(height, 1);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  driver.RunFor(0.5f);
  // The loose bounds test direction alone: Lower ends at -2 and Raise at 2.
  EXPECT_LT(height, -0.5f);
  animator->controller = "Controllers/Raise";
  animator->Rebind();
  driver.RunFor(0.5f);
  EXPECT_GT(height, 0.5f);
}

// A turning channel works out only the half angles of the axes that moved; each frame's
// rotation is still, bit for bit, the one its angles make, -0 included.
TEST_F(AnimatorTest, ATurningChannelSetsTheRotationItsAnglesMakeAxisByAxis) {
  engine::GameObject* player = engine.scene().CreateObject("Player");
  engine::GameObject* arm = engine.scene().CreateObject("Arm", player);
  // The first three stretches turn x, then y, then z alone, and the fourth turns all three at
  // once. The last keys bring in -0, which is held from 0.9 s on.
  const std::vector<engine::Keyframe> keys = {
      {0, {0, 0, 0}},         {0.2f, {35, 0, 0}},       {0.4f, {35, -80, 0}},
      {0.6f, {35, -80, 120}}, {0.8f, {-10, 60, -0.0f}}, {0.9f, {-0.0f, -0.0f, -0.0f}}};
  std::vector<json> keyData;
  for (const engine::Keyframe& key : keys)
    keyData.push_back(Key(key.time, {key.value.x, key.value.y, key.value.z}));
  WriteSingleClip("Controllers/Turn",
                  {{"length", 1}, {"curves", {Curve("Arm", "localEulerAngles", keyData)}}}, false);
  engine::Animator* animator = MakeAnimator("Controllers/Turn", player);
  // The written curve names no interpolation, so the comparison relies on Linear being the
  // default. The clip is one second long, so its normalized time can be passed to Evaluate as
  // seconds.
  const engine::AnimationCurve curve(keys, engine::CurveInterpolation::Linear);
  engine::GameObject reference("Reference");
  for (int frame = 0; frame < 66; ++frame) {
    driver.RunFrames(1);
    reference.transform().SetLocalEulerAngles(curve.Evaluate(animator->normalizedTime()));
    const glm::quat made = reference.transform().localRotation();
    const glm::quat set = arm->transform().localRotation();
    // Comparing bytes tells -0 from 0, which == would treat as equal.
    EXPECT_EQ(std::memcmp(&set, &made, sizeof(glm::quat)), 0) << "frame " << frame;
  }
}

// The scene's animators, hidden ones too, have their controllers read up front: one first
// shown later reads no file then (here the file is gone by then, and it still plays).
TEST_F(AnimatorTest, PreloadedControllersOfHiddenAnimatorsNeedNoFileLater) {
  engine::GameObject* player = BuildPlayer();
  // The player is hidden before it gets its animator, so the controller has not been played when
  // Preload runs and the file is removed.
  player->SetActive(false);
  MakeAnimator("Controllers/Raise", player);
  engine::AnimationLibrary::Preload(engine.scene());
  std::filesystem::remove(*engine::Assets::Of(engine).Locate("Controllers/Raise"));
  player->SetActive(true);
  driver.RunFor(1.5f);
  EXPECT_FLOAT_EQ(hand->transform().localPosition().y, 2);
}

struct CurveCase {
  engine::CurveInterpolation interpolation;
  float time;
  float expected;
};

TEST(AnimatorCurveTest, InterpolationsBetweenAndBeyondKeys) {
  using I = engine::CurveInterpolation;
  // At 0.125 s a quarter of the way from 0 to 2 gives 0.5 when linear; smooth weighs it as 3t² -
  // 2t³ = 0.15625, giving 0.3125. At 1.25 s, halfway from 4 to 2, linear gives 3. Times outside
  // the keys take the nearest end value, and at 0.5 the later of the two keys wins. Step keeps the
  // earlier key's value, so 0.49 still gives 0.
  const CurveCase cases[] = {
      {I::Linear, -1, 0},  {I::Linear, 0.125f, 0.5f},    {I::Linear, 1.25f, 3},
      {I::Linear, 3, 2},   {I::Smooth, 0.125f, 0.3125f}, {I::Smooth, 0.5f, 4},
      {I::Step, 0.49f, 0}, {I::Step, 0.5f, 4},           {I::Step, 1.9f, 4},
  };
  for (const CurveCase& c : cases) {
    // Two keys at 0.5 make a jump from 2 to 4.
    const engine::AnimationCurve curve(
        {{0, glm::vec3(0)}, {0.5f, glm::vec3(2)}, {0.5f, glm::vec3(4)}, {2, glm::vec3(2)}},
        c.interpolation);
    EXPECT_FLOAT_EQ(curve.Evaluate(c.time).x, c.expected)
        << "interpolation " << static_cast<int>(c.interpolation) << " at " << c.time;
  }
}

// A held axis must not drift by rounding: a drifting angle would be converted and its tree
// marked for a new world pose every frame.
TEST(AnimatorCurveTest, AnAxisNeighbouringKeysShareHoldsExactlyThatValue) {
  for (const auto interpolation :
       {engine::CurveInterpolation::Linear, engine::CurveInterpolation::Smooth}) {
    // Here x moves while y and z stay, and the second curve holds all three. A blend like a * (1 -
    // t) + b * t can round away from 0.3 even when both ends are 0.3, so the checks ask for exact
    // equality.
    const engine::AnimationCurve moving({{0, {0.1f, 0.3f, 7.7f}}, {1, {0.9f, 0.3f, 7.7f}}},
                                        interpolation);
    const engine::AnimationCurve still({{0, glm::vec3(0.3f)}, {1, glm::vec3(0.3f)}}, interpolation);
    for (float time = 0; time <= 1; time += 1.0f / 60) {
      const glm::vec3 value = moving.Evaluate(time);
      EXPECT_EQ(value.y, 0.3f) << "at " << time;
      EXPECT_EQ(value.z, 7.7f) << "at " << time;
      EXPECT_EQ(still.Evaluate(time), glm::vec3(0.3f)) << "at " << time;
    }
  }
}

TEST_F(AnimatorTest, DisabledAnimatorNeitherPlaysNorTransitionsUntilEnabled) {
  engine::Animator* animator = MakeAnimator("Controllers/Raise", BuildPlayer());
  // Disabling comes before the first frame, so the hand is still at 0 after a second and the
  // system counts no animators. Once enabled, half a second brings it to about 1, so the disabled
  // second was not played.
  animator->SetEnabled(false);
  driver.RunFor(1);
  EXPECT_EQ(hand->transform().localPosition().y, 0);
  EXPECT_EQ(engine::AnimationSystem::Of(engine).size(), 0u);
  animator->SetEnabled(true);
  driver.RunFor(0.5f);
  EXPECT_NEAR(hand->transform().localPosition().y, 1, 0.05);
}

TEST_F(AnimatorTest, RealTimeAnimatorIgnoresTheTimeScale) {
  WriteSingleClip("Controllers/Gauge", {{"length", 10}}, true);
  engine::Animator* game = MakeAnimator("Controllers/Gauge");
  engine::Animator* needle = MakeAnimator("Controllers/Gauge");
  needle->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  engine::Animator* halfNeedle = MakeAnimator("Controllers/Gauge");
  halfNeedle->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
  halfNeedle->speed = 0.5f;
  // At this scale one real second is 0.02 s of game time. On the ten-second clip the needle
  // reaches 0.1, the one at half speed 0.05, and the animator on game time 0.002.
  engine::Time::SetTimeScale(0.02f);
  driver.RunFor(1);
  EXPECT_NEAR(needle->normalizedTime(), 0.1f, 0.003f);
  EXPECT_NEAR(halfNeedle->normalizedTime(), 0.05f, 0.003f);
  EXPECT_NEAR(game->normalizedTime(), 0.002f, 0.0002f);
}

TEST_F(AnimatorTest, MissingControllerAndUnknownNamesAreLoggedOnce) {
  const json tick = {{"length", 0.1}, {"events", {{{"time", 0.05}, {"handler", "Tick"}}}}};
  Write("Controllers/Small", {{"parameters", {{{"name", "Jump"}, {"kind", "bool"}}}},
                              {"states", {{{"name", "Idle"}, {"clip", tick}, {"loop", true}}}}});
  engine::Animator* lost = MakeAnimator("Controllers/Nowhere");
  engine::Animator* small = MakeAnimator("Controllers/Small");
  // Repeating the calls is what tests the once-only logging. The 0.1 s clip passes its Tick event
  // twice in each 0.2 s round, about six times in all with no handler, yet one line is expected.
  // Setting the bool Jump as a float leaves it false, and the undeclared Height reads 0.
  for (int frame = 0; frame < 3; ++frame) {
    lost->SetTrigger("Shoot");
    small->SetFloat("Height", 2);
    small->SetFloat("Jump", 1);
    driver.RunFor(0.2f);
  }
  EXPECT_EQ(lost->currentStateName(), "");
  EXPECT_FLOAT_EQ(small->GetFloat("Height"), 0);
  EXPECT_FALSE(small->GetBool("Jump"));
  EXPECT_EQ(LinesContaining(engine::Log::Level::Debug, "Controllers/Nowhere"), 1);
  EXPECT_EQ(LinesContaining(engine::Log::Level::Debug, "'Height'"), 1);
  EXPECT_EQ(LinesContaining(engine::Log::Level::Debug, "'Jump' is a bool"), 1);
  EXPECT_EQ(LinesContaining(engine::Log::Level::Debug, "event 'Tick'"), 1);
}

TEST_F(AnimatorTest, SceneDataSetsTheFieldsAndACopyAnimatesItsOwnChild) {
  WriteRaise();
  Write("Scene", {{"name", "Gauge"},
                  {"children", {{{"name", "Body"}, {"children", {{{"name", "HandRight"}}}}}}},
                  {"components",
                   {{{"type", "Animator"},
                     {"controller", "Controllers/Raise"},
                     {"updateMode", "UnscaledTime"},
                     {"speed", 2}}}}});
  engine::Assets::Of(engine).LoadScene("Scene");
  engine::GameObject* gauge = engine.scene().Find("Gauge");
  auto* animator = gauge->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::UnscaledTime);
  // The copy is made before any frame runs, so both play from the start. At speed 2, a quarter
  // second reaches the middle of the clip, where each hand stands at about 1.
  engine::GameObject* copy = engine::GameObject::Instantiate(*gauge);
  driver.RunFor(0.25f);
  EXPECT_NEAR(gauge->Find("Body/HandRight")->transform().localPosition().y, 1, 0.1);
  // The path is searched from the copy, so this fails if the copied animator still moves the
  // original's hand.
  EXPECT_NEAR(copy->Find("Body/HandRight")->transform().localPosition().y, 1, 0.1);
}

}  // namespace
