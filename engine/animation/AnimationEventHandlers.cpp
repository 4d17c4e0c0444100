/*
 * Wraps each handler in a listener that compares name hashes, so a dispatch visits all listeners
 * and the matching ones report back through `handled`.
 */
#include "engine/animation/AnimationEventHandlers.h"

#include "engine/animation/NameHash.h"

namespace engine {

AnimationEventHandlers::Token AnimationEventHandlers::Add(std::string_view name, Handler handler) {
  return handlers_.Add([nameHash = NameHash(name), handler = std::move(handler)](
                           const AnimationEvent& event, bool& handled) {
    if (event.nameHash != nameHash) return;
    // Set before the call, so a handler that throws still counts as found.
    handled = true;
    handler(event);
  });
}

bool AnimationEventHandlers::Dispatch(const AnimationEvent& event, const Component* owner) {
  bool handled = false;
  handlers_.InvokeAs(owner, event.name, event, handled);
  return handled;
}

}  // namespace engine
