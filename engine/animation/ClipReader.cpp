/*
 * Turns a clip's JSON into an AnimationClip and checks it on the way. Read takes the length first
 * and passes it down, since key and event times are bounded by it. Each curve, key and event is
 * read with a DataPlace of its own, so a bad value throws with the path to that element and no
 * half-built clip is returned. Nothing is kept between calls.
 */
#include "engine/animation/ClipReader.h"

#include <array>
#include <string_view>

#include "engine/animation/NameHash.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> kPropertyNames = {"localPosition", "localEulerAngles",
                                                            "localScale", "active"};
constexpr std::array<std::string_view, 3> kInterpolationNames = {"linear", "smooth", "step"};

// Both ends count as inside: in a clip of length 2, times 0 and 2 pass while 2.1 fails.
float ReadTime(const nlohmann::json& data, const DataPlace& place, float length) {
  const float time = place.Number(data, "time");
  if (time < 0 || time > length)
    place.Fail("time", "must lie within the clip (0 to " + std::to_string(length) + ")");
  return time;
}

}  // namespace

AnimationClip ClipReader::Read(const nlohmann::json& data, const DataPlace& place) {
  place.ExpectObject(data, {"length", "curves", "events"});
  const float length = place.Number(data, "length");
  // Checked before any curve or event is read, because a length of 0 or less would leave no usable
  // range for their times.
  if (length <= 0) place.Fail("length", "must be more than 0");
  std::vector<ClipCurve> curves;
  // A missing "curves" or "events" comes back as an empty array, so a clip may have only one of
  // them, or neither.
  const nlohmann::json& curveData = place.Array(data, "curves");
  for (std::size_t i = 0; i < curveData.size(); ++i)
    curves.push_back(ReadCurve(curveData[i], place.Element("curves", i), length));
  std::vector<AnimationEvent> events;
  const nlohmann::json& eventData = place.Array(data, "events");
  for (std::size_t i = 0; i < eventData.size(); ++i)
    events.push_back(ReadEvent(eventData[i], place.Element("events", i), length));
  return AnimationClip(length, std::move(curves), std::move(events));
}

ClipCurve ClipReader::ReadCurve(const nlohmann::json& data, const DataPlace& place, float length) {
  place.ExpectObject(data, {"path", "property", "interpolation", "keys"});
  ClipCurve curve;
  // Without a path the curve drives the animator's own object, as CurveBindings treats an empty
  // path as the root.
  if (data.contains("path")) curve.path = place.Text(data, "path");
  curve.property = place.Choice<CurveProperty>(data, "property", kPropertyNames);
  auto interpolation = CurveInterpolation::Linear;
  if (data.contains("interpolation"))
    interpolation = place.Choice<CurveInterpolation>(data, "interpolation", kInterpolationNames);
  if (curve.property == CurveProperty::Active) {
    // The default is Linear, so the field's presence is tested too: an active curve that leaves it
    // out becomes stepped, while one that spells out "linear" or "smooth" is refused.
    if (data.contains("interpolation") && interpolation != CurveInterpolation::Step)
      place.Fail("interpolation", "an active curve can only step");
    interpolation = CurveInterpolation::Step;
  }
  curve.curve = AnimationCurve(ReadKeys(data, place, curve.property, length), interpolation);
  return curve;
}

std::vector<Keyframe> ClipReader::ReadKeys(const nlohmann::json& data, const DataPlace& place,
                                           CurveProperty property, float length) {
  const nlohmann::json& keyData = place.Array(data, "keys");
  if (keyData.empty()) place.Fail("keys", "a curve needs at least one key");
  std::vector<Keyframe> keys;
  for (std::size_t i = 0; i < keyData.size(); ++i) {
    const DataPlace at = place.Element("keys", i);
    at.ExpectObject(keyData[i], {"time", "value"});
    Keyframe key;
    key.time = ReadTime(keyData[i], at, length);
    // Comparing with the previous key alone keeps the whole list sorted. Equal times are allowed:
    // 0, 0.5, 0.5 passes, but 0.5, 0.4 fails.
    if (!keys.empty() && key.time < keys.back().time) at.Fail("time", "keys must be in time order");
    // A flag travels in x as 1 or 0, with y and z unused; CurveBindings::Apply turns it back by
    // testing x against 0.5.
    if (property == CurveProperty::Active)
      key.value.x = at.AsFlag(at.Required(keyData[i], "value"), "value") ? 1.0f : 0.0f;
    else
      key.value = at.Vector(keyData[i], "value");
    keys.push_back(key);
  }
  return keys;
}

AnimationEvent ClipReader::ReadEvent(const nlohmann::json& data, const DataPlace& place,
                                     float length) {
  place.ExpectObject(data, {"time", "handler", "string", "float", "int"});
  AnimationEvent event;
  event.time = ReadTime(data, place, length);
  event.name = place.Text(data, "handler");
  if (event.name.empty()) place.Fail("handler", "must name a handler");
  event.nameHash = NameHash(event.name);
  // Text insists on its field, so an optional string needs this test; the number and integer reads
  // take a fallback instead.
  if (data.contains("string")) event.stringValue = place.Text(data, "string");
  event.floatValue = place.Number(data, "float", 0);
  event.intValue = place.Integer(data, "int", 0);
  return event;
}

}  // namespace engine
