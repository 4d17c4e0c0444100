#pragma once

#include <cstddef>
#include <utility>

#include "engine/tween/PlacedBox.h"

namespace engine {

// Holds one object derived from Base: in place when it fits, on the heap otherwise. Pooled
// records reuse the space, so small tween callbacks never allocate. It never moves, which
// keeps a running callback's storage valid while new records are made.
template <class Base, std::size_t Capacity>
class InlineBox {
 public:
  template <class T, class... Args>
  T& Emplace(Args&&... args) {
    return box_.template Emplace<T>(space_, std::forward<Args>(args)...);
  }
  void Reset() { box_.Reset(); }

  Base* get() const { return box_.get(); }
  Base* operator->() const { return box_.get(); }
  explicit operator bool() const { return static_cast<bool>(box_); }

 private:
  InlineSpace<Capacity> space_;  // first, so that it outlasts the object the box ends
  PlacedBox<Base> box_;
};

}  // namespace engine
