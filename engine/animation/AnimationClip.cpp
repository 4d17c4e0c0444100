/*
 * Keeps a clip's events in time order from construction on, so that the events of any stretch of
 * the timeline come back as a view into the clip's own array, valid only while the clip lives.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

AnimationClip::AnimationClip(float length, std::vector<ClipCurve> curves,
                             std::vector<AnimationEvent> events)
    : length_(length), curves_(std::move(curves)), events_(std::move(events)) {
  // Stable, so events that share a time keep the order they were passed in.
  std::stable_sort(
      events_.begin(), events_.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

std::span<const AnimationEvent> AnimationClip::EventsBetween(float from, float to,
                                                             bool includeEnd) const {
  const auto byTime = [](const AnimationEvent& event, float t) { return event.time < t; };
  const auto first = std::lower_bound(events_.begin(), events_.end(), from, byTime);
  const auto last =
      includeEnd
          ? std::upper_bound(events_.begin(), events_.end(), to,
                             [](float t, const AnimationEvent& event) { return t < event.time; })
          : std::lower_bound(events_.begin(), events_.end(), to, byTime);
  // Also covers a reversed range, and keeps &*first from dereferencing the end iterator.
  if (last <= first) return {};
  return {&*first, static_cast<std::size_t>(last - first)};
}

}  // namespace engine
