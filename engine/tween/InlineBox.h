#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// Holds one object derived from Base: in place when it fits, on the heap otherwise. Pooled
// records reuse the space, so small tween actions and callbacks never allocate. It never
// moves, which keeps a running callback's storage valid while new records are made.
template <class Base, std::size_t Capacity>
class InlineBox {
 public:
  InlineBox() = default;
  ~InlineBox() { Reset(); }
  InlineBox(const InlineBox&) = delete;
  InlineBox& operator=(const InlineBox&) = delete;

  template <class T, class... Args>
  T& Emplace(Args&&... args) {
    static_assert(std::is_base_of_v<Base, T>);
    Reset();
    T* made;
    if constexpr (sizeof(T) <= Capacity && alignof(T) <= kAlign) {
      made = new (storage_) T(std::forward<Args>(args)...);
      onHeap_ = false;
    } else {
      made = new T(std::forward<Args>(args)...);
      onHeap_ = true;
    }
    object_ = made;
    return *made;
  }

  void Reset() {
    Base* object = std::exchange(object_, nullptr);
    if (!object) return;
    if (onHeap_)
      delete object;
    else
      object->~Base();
  }

  Base* get() const { return object_; }
  Base* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  static constexpr std::size_t kAlign = alignof(std::max_align_t);
  Base* object_ = nullptr;
  bool onHeap_ = false;
  alignas(kAlign) std::byte storage_[Capacity];
};

}  // namespace engine
