#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

// Raw room for one object of up to Size bytes.
template <std::size_t Size, std::size_t Align = alignof(std::max_align_t)>
struct alignas(Align) InlineSpace {
  std::byte bytes[Size];
};

// Holds one object derived from Base: built in the space it is handed when it fits, on the
// heap otherwise. The space belongs to the owner, who keeps it in place while the object lives.
template <class Base>
class PlacedBox {
 public:
  PlacedBox() = default;
  ~PlacedBox() { Reset(); }
  PlacedBox(const PlacedBox&) = delete;
  PlacedBox& operator=(const PlacedBox&) = delete;

  template <class T, class Space, class... Args>
  T& Emplace(Space& space, Args&&... args) {
    static_assert(std::is_base_of_v<Base, T>);
    Reset();
    T* made;
    if constexpr (sizeof(T) <= sizeof(Space) && alignof(T) <= alignof(Space)) {
      made = new (space.bytes) T(std::forward<Args>(args)...);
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
  Base* object_ = nullptr;
  bool onHeap_ = false;
};

}  // namespace engine
