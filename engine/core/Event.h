#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

// A listener list. Add returns a token for Remove; listeners run in the order added; adds and
// removes made during a dispatch take effect after it; a throwing listener is logged and the
// others still run.
template <class... Args>
class Event {
 public:
  using Token = std::uint64_t;
  using Listener = std::function<void(Args...)>;

  Token Add(Listener listener) {
    const Token token = ++lastToken_;
    listeners_.push_back({token, std::move(listener)});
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
    for (const Entry& entry : listeners_) Remove(entry.token);
  }

  void Invoke(Args... args) {
    const std::size_t count = listeners_.size();
    ++dispatching_;
    for (std::size_t i = 0; i < count; ++i) {
      Guard::Run(nullptr, "event listener", [&] { listeners_[i].listener(args...); });
    }
    if (--dispatching_ == 0 && !pendingRemovals_.empty()) {
      std::vector<Token> removals;
      removals.swap(pendingRemovals_);
      for (Token token : removals) Remove(token);
    }
  }

  std::size_t size() const { return listeners_.size(); }

 private:
  struct Entry {
    Token token;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  std::vector<Token> pendingRemovals_;
  Token lastToken_ = 0;
  int dispatching_ = 0;
};

}  // namespace engine
