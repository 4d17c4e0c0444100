/*
 * Feeds malformed controllers and clips to the animation library and checks that the error text
 * names the file, the place inside it and the offending field. Small helpers build the JSON for a
 * case, the parameterised test writes it to a scratch folder and loads it by path, and the
 * exception's text is searched for the expected fragments. The last test loads a bad clip through
 * a running animator, where the failure has to show up as one log entry while the frames go on.
 */
#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/AssetError.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace {

using nlohmann::json;

// Keys in extra replace existing ones, so passing {"name", "Run"} yields a state called Run, not
// Idle.
json IdleWith(const json& extra) {
  json state = {{"name", "Idle"}};
  state.update(extra);
  return state;
}

// The two parameters are fixed so that condition cases have a known float, "Speed", to misuse and
// can name "Jump" as an unknown one. An empty state list still writes the "states" key.
json Controller(std::vector<json> states, std::vector<json> transitions = {}) {
  return {{"parameters",
           {{{"name", "Shoot"}, {"kind", "trigger"}}, {{"name", "Speed"}, {"kind", "float"}}}},
          {"states", states},
          {"transitions", transitions}};
}

json OneCurveClip(const json& curve) {
  return {{"length", 1}, {"curves", {curve}}};
}

// One fault per row, so the error that is raised can only come from the part the row is about.
struct BadCase {
  const char* name;
  json controller;
  std::vector<std::string> mentions;  // besides the file
  // GoogleTest finds this by argument-dependent lookup and prints the case name instead of a byte
  // dump.
  friend void PrintTo(const BadCase& c, std::ostream* out) { *out << c.name; }
};

class AnimatorDataTest : public AnimatorFixture, public testing::WithParamInterface<BadCase> {
 protected:
  // Returns the exception's text, or "" when the load succeeds. A load that wrongly succeeds
  // therefore fails the test too, because "" contains none of the fragments. Exceptions of other
  // types pass through.
  std::string LoadError(const std::string& path) {
    try {
      engine::AnimationLibrary::Of(engine).Controller(path);
    } catch (const engine::AssetError& error) {
      return error.what();
    }
    return "";
  }
};

TEST_P(AnimatorDataTest, BadDataNamesFilePlaceAndField) {
  Write("Controllers/Bad", GetParam().controller);
  const std::string error = LoadError("Controllers/Bad");
  EXPECT_NE(error.find("Controllers/Bad.json"), std::string::npos) << error;
  // Each fragment is searched for separately, so the wording between them is free to change and
  // one run reports every fragment that is absent.
  for (const std::string& mention : GetParam().mentions)
    EXPECT_NE(error.find(mention), std::string::npos) << "no \"" << mention << "\" in: " << error;
}

// Has no clip. The transition cases depend on such a state being accepted, as their error must
// point at the transition.
const json kIdle = {{"name", "Idle"}};

// The places count from zero: of two Idle states the second is blamed, as states[1], and a key at
// 0.25 after one at 0.5 is blamed as keys[1]. The event case puts time 2 in a clip of length 1.
// Case names become part of the test name, so they must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    , AnimatorDataTest,
    testing::Values(
        BadCase{"NoStates", Controller(json::array()), {"field 'states'"}},
        BadCase{"SpeedNotANumber",
                Controller({kIdle, IdleWith({{"name", "Run"}, {"speed", "fast"}})}),
                {"states[1] 'Run'", "field 'speed'", "\"fast\""}},
        BadCase{"MisspeltField",
                Controller({IdleWith({{"lop", true}})}),
                {"states[0] 'Idle'", "field 'lop'"}},
        BadCase{"DuplicateState", Controller({kIdle, kIdle}), {"states[1]", "field 'name'"}},
        BadCase{"MissingClipFile",
                Controller({IdleWith({{"clip", "Clips/Nowhere"}})}),
                {"states[0] 'Idle'", "field 'clip'", "Clips/Nowhere"}},
        BadCase{"TransitionToNowhere",
                Controller({kIdle}, {{{"from", "Idle"}, {"to", "Jump"}, {"exitTime", 1}}}),
                {"transitions[0]", "field 'to'", "Jump"}},
        BadCase{"TransitionWithoutConditionOrExitTime",
                Controller({kIdle}, {{{"from", "Any"}, {"to", "Idle"}}}),
                {"transitions[0]", "field 'conditions'"}},
        BadCase{"FloatComparedForEquality",
                Controller({kIdle}, {{{"from", "Any"},
                                      {"to", "Idle"},
                                      {"conditions", {{{"parameter", "Speed"}, {"equals", 1}}}}}}),
                {"transitions[0].conditions[0]", "field 'equals'", "float"}},
        BadCase{"UnknownParameter",
                Controller({kIdle}, {{{"from", "Any"},
                                      {"to", "Idle"},
                                      {"conditions", {{{"parameter", "Jump"}}}}}}),
                {"transitions[0].conditions[0]", "field 'parameter'", "Jump"}},
        BadCase{"UnknownCurveProperty",
                Controller({IdleWith(
                    {{"clip", OneCurveClip({{"property", "colour"},
                                            {"keys", {{{"time", 0}, {"value", {0, 0, 0}}}}}})}})}),
                {"states[0] 'Idle'.clip.curves[0]", "field 'property'", "colour"}},
        BadCase{"KeysOutOfOrder",
                Controller({IdleWith(
                    {{"clip", OneCurveClip({{"property", "localScale"},
                                            {"keys",
                                             {{{"time", 0.5}, {"value", {1, 1, 1}}},
                                              {{"time", 0.25}, {"value", {1, 1, 1}}}}}})}})}),
                {"curves[0].keys[1]", "field 'time'"}},
        BadCase{
            "EventPastTheEnd",
            Controller({IdleWith(
                {{"clip", {{"length", 1}, {"events", {{{"time", 2}, {"handler", "Bounce"}}}}}}})}),
            {"clip.events[0]", "field 'time'"}}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

using AnimatorClipFileTest = AnimatorFixture;

TEST_F(AnimatorClipFileTest, BadClipIsNamedAndTheAnimatorCarriesOn) {
  Write("Clips/Flat", {{"length", 0}});
  Write("Controllers/UsesFlat", Controller({IdleWith({{"clip", "Clips/Flat"}})}));
  engine::Animator* animator = MakeAnimator("Controllers/UsesFlat");
  // Several frames are run so that an error repeated on each frame would push the counts below
  // above one.
  driver.RunFrames(3);
  // The empty name shows that no state was entered, although the controller file itself is well
  // formed.
  EXPECT_EQ(animator->currentStateName(), "");
  ASSERT_EQ(LinesContaining(engine::Log::Level::Error, "Clips/Flat.json"), 1);
  EXPECT_EQ(LinesContaining(engine::Log::Level::Error, "field 'length'"), 1);
}

}  // namespace
