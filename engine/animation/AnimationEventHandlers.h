#pragma once

#include <functional>
#include <string_view>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Event.h"

namespace engine {

class Component;

// Handlers of clip events by name, on the engine's listener list: handlers added or removed
// during a dispatch take effect after it.
class AnimationEventHandlers {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;
  using Token = Event<const AnimationEvent&, bool&>::Token;

  Token Add(std::string_view name, Handler handler);
  void Remove(Token token) { handlers_.Remove(token); }
  // Calls every handler of the event's name, each guarded and logged against `owner`; false
  // when none has that name.
  bool Dispatch(const AnimationEvent& event, const Component* owner);

 private:
  // Each listener checks the name and marks the event handled.
  Event<const AnimationEvent&, bool&> handlers_;
};

}  // namespace engine
