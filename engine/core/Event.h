#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

class Component;

// A listener list. Add returns a token for Remove; listeners run in the order added; adds and
// removes made during a dispatch take effect after it (the list never moves under a running
// listener); Clear during a dispatch also stops the rest of it. A throwing listener is logged
// and the others still run.
template <class... Args>
class Event {
 public:
  using Token = std::uint64_t;
  using Listener = std::function<void(Args...)>;

  Token Add(Listener listener) {
    const Token token = ++lastToken_;
    (dispatching_ > 0 ? pendingAdds_ : listeners_).push_back({token, std::move(listener)});
    return token;
  }

  void Remove(Token token) {
    if (dispatching_ > 0) {
      pendingRemovals_.push_back(token);
      return;
    }
    std::erase_if(listeners_, [token](const Entry& entry) { return entry.token == token; });
  }

  void Clear() {
    pendingAdds_.clear();
    pendingRemovals_.clear();
    if (dispatching_ > 0) {
      cleared_ = true;
      return;
    }
    listeners_.clear();
  }

  void Invoke(Args... args) { InvokeAs(nullptr, "event listener", args...); }

  // As Invoke, with a throwing listener logged against `owner` and `callback`.
  void InvokeAs(const Component* owner, std::string_view callback, Args... args) {
    ++dispatching_;
    const std::size_t count = listeners_.size();
    for (std::size_t i = 0; i < count && !cleared_; ++i)
      Guard::Run(owner, callback, [&] { listeners_[i].listener(args...); });
    if (--dispatching_ == 0) ApplyPending();
  }

  // Outside a dispatch: the listeners the next one calls.
  std::size_t size() const { return listeners_.size(); }

 private:
  struct Entry {
    Token token;
    Listener listener;
  };

  void ApplyPending() {
    if (cleared_) listeners_.clear();
    cleared_ = false;
    for (Entry& entry : pendingAdds_) listeners_.push_back(std::move(entry));
    pendingAdds_.clear();
    for (Token token : pendingRemovals_) Remove(token);
    pendingRemovals_.clear();
  }

  std::vector<Entry> listeners_;
  std::vector<Entry> pendingAdds_;
  std::vector<Token> pendingRemovals_;
  Token lastToken_ = 0;
  int dispatching_ = 0;
  bool cleared_ = false;
};

}  // namespace engine
