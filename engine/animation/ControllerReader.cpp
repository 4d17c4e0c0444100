/*
 * Builds an AnimatorController from JSON, replacing names by list indices as it goes. The order in
 * Read matters: parameters and states must be complete before the default state and the
 * transitions, which look them up by name. ReadTransition adds straight to the controller it is
 * given, while the other readers return a value for their caller to store. Any mistake throws
 * through DataPlace::Fail, so a returned controller has passed every check here.
 */
#include "engine/animation/ControllerReader.h"

#include <string_view>

#include "engine/animation/ClipReader.h"
#include "engine/animation/NameHash.h"

namespace engine {
namespace {

// Reserved word for the "from" of a transition; ReadState refuses it as a state name.
constexpr std::string_view kAnyState = "Any";

// The one comparison key a condition carries, or "" for none.
std::string_view ComparisonOf(const nlohmann::json& data, const DataPlace& place) {
  std::string_view found;
  for (std::string_view key : {"equals", "greater", "less"}) {
    if (!data.contains(key)) continue;
    // Reached when a second key is present: {"greater": 1, "less": 5} fails at "less". A range
    // therefore takes two conditions on the same parameter.
    if (!found.empty()) place.Fail(key, "a condition compares once");
    found = key;
  }
  return found;
}

// The "name" of a state or parameter for error places, when it has one.
std::string_view NameOf(const nlohmann::json& element) {
  // Runs before the element has been validated, so it has to cope with a non-object or a "name"
  // that isn't a string; the reader called next reports those. The returned view points into the
  // JSON and lasts only as long as it does.
  const auto name = element.is_object() ? element.find("name") : element.end();
  return name != element.end() && name->is_string() ? name->get_ref<const std::string&>()
                                                    : std::string_view();
}

}  // namespace

AnimatorController ControllerReader::Read(const nlohmann::json& data, const DataPlace& place,
                                          const ClipSource& clips) {
  place.ExpectObject(data, {"parameters", "defaultState", "states", "transitions"});
  AnimatorController controller;
  const nlohmann::json& parameters = place.Array(data, "parameters");
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const DataPlace at = place.Element("parameters", i, NameOf(parameters[i]));
    AnimatorParameter parameter = ReadParameter(parameters[i], at);
    // Compared by hash because lookups go by hash: FindParameter would stop at the first entry and
    // never reach a second one with the same value.
    if (controller.FindParameter(parameter.hash) >= 0)
      at.Fail("name", "another parameter is named \"" + parameter.name + "\"");
    controller.parameters.push_back(std::move(parameter));
  }
  const nlohmann::json& states = place.Array(data, "states");
  // With at least one state, the default index 0 always refers to a real state.
  if (states.empty()) place.Fail("states", "a controller needs at least one state");
  for (std::size_t i = 0; i < states.size(); ++i) {
    const DataPlace at = place.Element("states", i, NameOf(states[i]));
    AnimatorState state = ReadState(states[i], at, clips);
    // Transitions name their states, so a name must lead to one state only.
    if (controller.FindState(state.name) >= 0)
      at.Fail("name", "another state is named \"" + state.name + "\"");
    controller.states.push_back(std::move(state));
  }
  // When left out, defaultState keeps its initial 0, the first state in the file. It is looked up
  // after the loop so that it may name any state.
  if (data.contains("defaultState"))
    controller.defaultState = StateIndex(data, place, "defaultState", controller);
  // Read last, so a transition can lead to a state listed anywhere in the file.
  const nlohmann::json& transitions = place.Array(data, "transitions");
  for (std::size_t i = 0; i < transitions.size(); ++i)
    ReadTransition(transitions[i], place.Element("transitions", i), controller);
  return controller;
}

AnimatorParameter ControllerReader::ReadParameter(const nlohmann::json& data,
                                                  const DataPlace& place) {
  place.ExpectObject(data, {"name", "kind", "default"});
  AnimatorParameter parameter;
  parameter.name = place.Text(data, "name");
  parameter.hash = NameHash(parameter.name);
  parameter.kind = place.Choice<AnimatorParameterKind>(data, "kind", kParameterKindNames);
  const auto value = data.find("default");
  // Without a default the value stays false or zero, whichever member the kind uses.
  if (value == data.end()) return parameter;
  switch (parameter.kind) {
    case AnimatorParameterKind::Trigger:
      // Fail throws, so control doesn't run on into the bool case.
      place.Fail("default", "a trigger starts unset");
    case AnimatorParameterKind::Bool:
      parameter.defaultValue.flag = place.AsFlag(*value, "default");
      break;
    case AnimatorParameterKind::Int:
      parameter.defaultValue.integer = place.AsInteger(*value, "default");
      break;
    case AnimatorParameterKind::Float:
      parameter.defaultValue.number = place.AsNumber(*value, "default");
      break;
  }
  return parameter;
}

AnimatorState ControllerReader::ReadState(const nlohmann::json& data, const DataPlace& place,
                                          const ClipSource& clips) {
  place.ExpectObject(data, {"name", "clip", "speed", "loop"});
  AnimatorState state;
  state.name = place.Text(data, "name");
  // ReadTransition takes "Any" as the wildcard, so a state of that name could never be the source
  // of its own transitions.
  if (state.name == kAnyState) place.Fail("name", "\"Any\" stands for every state");
  const auto clip = data.find("clip");
  // A string is a resource path resolved by `clips`; any other value present is read as an inline
  // clip, so a number or null fails there as not being an object. With no field at all the clip
  // stays null, which makes an empty state.
  if (clip != data.end() && clip->is_string()) {
    state.clip = clips(clip->get<std::string>());
    if (!state.clip) place.Fail("clip", "no clip at \"" + clip->get<std::string>() + "\"");
  } else if (clip != data.end()) {
    // Member extends the place, so an error inside an inline clip reads like "states[0]
    // 'Idle'.clip.curves[1]".
    state.clip = std::make_shared<AnimationClip>(ClipReader::Read(*clip, place.Member("clip")));
  }
  // Zero is accepted; only negative speeds are refused.
  state.speed = place.NonNegative(data, "speed", 1);
  state.loop = place.Flag(data, "loop", false);
  return state;
}

void ControllerReader::ReadTransition(const nlohmann::json& data, const DataPlace& place,
                                      AnimatorController& controller) {
  place.ExpectObject(data,
                     {"from", "to", "conditions", "exitTime", "duration", "canTransitionToSelf"});
  const bool fromAny = place.Text(data, "from") == kAnyState;
  // The -1 is never used as an index: the choice of list below tests fromAny first.
  const int from = fromAny ? -1 : StateIndex(data, place, "from", controller);
  AnimatorTransition transition;
  transition.to = StateIndex(data, place, "to", controller);
  const nlohmann::json& conditions = place.Array(data, "conditions");
  for (std::size_t i = 0; i < conditions.size(); ++i)
    transition.conditions.push_back(
        ReadCondition(conditions[i], place.Element("conditions", i), controller));
  // Presence decides, not the value: "exitTime": 0 still counts as having an exit time, and so
  // satisfies the check below even without conditions.
  transition.hasExitTime = data.contains("exitTime");
  transition.exitTime = place.NonNegative(data, "exitTime", 0);
  transition.duration = place.NonNegative(data, "duration", 0);
  // Tests for the field itself, so even an explicit false is refused on a transition from a named
  // state.
  if (data.contains("canTransitionToSelf") && !fromAny)
    place.Fail("canTransitionToSelf", "only for transitions from \"Any\"");
  transition.canTransitionToSelf = place.Flag(data, "canTransitionToSelf", false);
  // Without either it would fire on the first frame it is looked at, every time.
  if (transition.conditions.empty() && !transition.hasExitTime)
    place.Fail("conditions", "a transition needs conditions or an exit time");
  // Appending keeps each list in file order, which is the order the transitions are tried in.
  auto& list = fromAny ? controller.anyStateTransitions
                       : controller.states[static_cast<std::size_t>(from)].transitions;
  list.push_back(std::move(transition));
}

AnimatorCondition ControllerReader::ReadCondition(const nlohmann::json& data,
                                                  const DataPlace& place,
                                                  const AnimatorController& controller) {
  place.ExpectObject(data, {"parameter", "equals", "greater", "less"});
  const std::string name = place.Text(data, "parameter");
  AnimatorCondition condition;
  // The index stays valid because Read has finished the parameter list by now and only ever
  // appended to it.
  condition.parameter = controller.FindParameter(NameHash(name));
  if (condition.parameter < 0) place.Fail("parameter", "no parameter named \"" + name + "\"");
  // The parameter's kind, not the JSON, decides which comparisons are allowed and which member of
  // the threshold is filled. For an int "Lives", {"parameter": "Lives", "less": 1} gives IntLess
  // with threshold.integer 1, which holds at 0 but not at 1.
  const AnimatorParameterKind kind =
      controller.parameters[static_cast<std::size_t>(condition.parameter)].kind;
  const std::string_view comparison = ComparisonOf(data, place);
  const auto wrong = [&] {
    // Blames the comparison key when there is one, otherwise the parameter, since a missing
    // comparison has no field to point at.
    place.Fail(comparison.empty() ? "parameter" : comparison,
               "this comparison does not suit a " +
                   std::string(kParameterKindNames[static_cast<std::size_t>(kind)]) + " parameter");
  };
  switch (kind) {
    case AnimatorParameterKind::Trigger:
      if (!comparison.empty()) wrong();
      condition.mode = ConditionMode::TriggerSet;
      break;
    case AnimatorParameterKind::Bool:
      // Also catches a missing comparison, and must come before data["equals"]: indexing const
      // JSON with an absent key is undefined.
      if (comparison != "equals") wrong();
      condition.mode = ConditionMode::BoolEquals;
      condition.threshold.flag = place.AsFlag(data["equals"], "equals");
      break;
    case AnimatorParameterKind::Int:
      if (comparison.empty()) wrong();
      // The empty case is ruled out above and ComparisonOf returns only three keys, so what
      // remains here is "less".
      condition.mode = comparison == "equals"    ? ConditionMode::IntEquals
                       : comparison == "greater" ? ConditionMode::IntGreater
                                                 : ConditionMode::IntLess;
      condition.threshold.integer = place.AsInteger(data[comparison], comparison);
      break;
    case AnimatorParameterKind::Float:
      // Floats have no "equals" mode, so that key is refused along with a missing comparison.
      if (comparison != "greater" && comparison != "less") wrong();
      condition.mode =
          comparison == "greater" ? ConditionMode::FloatGreater : ConditionMode::FloatLess;
      condition.threshold.number = place.AsNumber(data[comparison], comparison);
      break;
  }
  return condition;
}

// Turns a required state name into its index and never returns -1, so callers can index `states`
// with the result directly.
int ControllerReader::StateIndex(const nlohmann::json& data, const DataPlace& place,
                                 std::string_view field, const AnimatorController& controller) {
  const std::string name = place.Text(data, field);
  const int index = controller.FindState(name);
  if (index < 0) place.Fail(field, "no state named \"" + name + "\"");
  return index;
}

}  // namespace engine
