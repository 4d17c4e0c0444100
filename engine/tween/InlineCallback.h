#pragma once

#include <type_traits>
#include <utility>

#include "engine/tween/InlineBox.h"

namespace engine {

// A void() callback kept in place: captures up to a few pointers cost no allocation.
class InlineCallback {
 public:
  template <class F>
  void Set(F&& function) {
    box_.Emplace<Holder<std::decay_t<F>>>(std::forward<F>(function));
  }
  void Reset() { box_.Reset(); }
  void operator()() const { box_->Invoke(); }
  explicit operator bool() const { return static_cast<bool>(box_); }

 private:
  struct Callable {
    virtual ~Callable() = default;
    // Runs the held function: operator() calls it, whenever the owner does.
    virtual void Invoke() = 0;
  };
  template <class F>
  struct Holder final : Callable {
    template <class U>
    explicit Holder(U&& function) : function(std::forward<U>(function)) {}
    void Invoke() override { function(); }
    F function;
  };

  InlineBox<Callable, 48> box_;
};

}  // namespace engine
