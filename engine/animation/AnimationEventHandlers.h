#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>

#include "engine/animation/AnimationEvent.h"

namespace engine {

class Component;

// Handlers of clip events by name. Handlers added during a dispatch wait for the next event;
// removed ones stop at once, and one may remove itself while it runs.
class AnimationEventHandlers {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;
  using Token = std::uint64_t;

  Token Add(std::string_view name, Handler handler);
  void Remove(Token token);
  // Calls every handler of the event's name, each guarded and logged against `owner`; false
  // when none has that name.
  bool Dispatch(const AnimationEvent& event, const Component* owner);

 private:
  struct Entry {
    Token token;
    int nameHash;
    Handler handler;
  };
  void Sweep();

  // A deque keeps a running handler in place while others are added.
  std::deque<Entry> entries_;
  Token lastToken_ = 0;
  int dispatching_ = 0;
  bool removed_ = false;
};

}  // namespace engine
