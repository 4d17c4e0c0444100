#include "engine/animation/AnimationEventHandlers.h"

#include "engine/animation/NameHash.h"
#include "engine/core/Guard.h"

namespace engine {

AnimationEventHandlers::Token AnimationEventHandlers::Add(std::string_view name, Handler handler) {
  entries_.push_back({++lastToken_, NameHash(name), std::move(handler)});
  return lastToken_;
}

void AnimationEventHandlers::Remove(Token token) {
  for (Entry& entry : entries_) {
    if (entry.token != token) continue;
    entry.token = 0;
    removed_ = true;
  }
  if (dispatching_ == 0) Sweep();
}

bool AnimationEventHandlers::Dispatch(const AnimationEvent& event, const Component* owner) {
  bool handled = false;
  const std::size_t count = entries_.size();
  ++dispatching_;
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (entry.token == 0 || entry.nameHash != event.nameHash) continue;
    handled = true;
    Guard::Run(owner, event.name, [&] { entry.handler(event); });
  }
  if (--dispatching_ == 0) Sweep();
  return handled;
}

void AnimationEventHandlers::Sweep() {
  if (!removed_) return;
  std::erase_if(entries_, [](const Entry& entry) { return entry.token == 0; });
  removed_ = false;
}

}  // namespace engine
