#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// Reading through an empty handle; caught and logged at every callback boundary.
class MissingReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Weak handle to a scene object or component: reads as empty once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : id_(target ? target->Handle() : HandleId{}) {}
  Ref(T& target) : id_(target.Handle()) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(other.get()) {}

  // The target, or nullptr once it is gone.
  T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
  T* operator->() const { return Require(); }
  T& operator*() const { return *Require(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
  }
  bool operator==(const T* other) const { return get() == other; }
  HandleId Handle() const { return id_; }
  void Reset() { id_ = {}; }

 private:
  T* Require() const {
    T* target = get();
    if (!target) throw MissingReferenceError("reference to a missing or destroyed object");
    return target;
  }
  HandleId id_;
};

// Handle to the same target seen as another type, empty when it is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& from) {
  return Ref<To>(dynamic_cast<To*>(from.get()));
}

}  // namespace engine
