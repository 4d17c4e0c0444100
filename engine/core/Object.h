#pragma once

#include <cstdint>

namespace engine {

// An index into the handle table plus the generation of its slot; {0, 0} is null.
struct HandleId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool operator==(const HandleId&) const = default;
};

// Base of everything a weak handle can name (game objects, components). Each live object
// owns one slot of a process-wide table; destroying it bumps the slot's generation so old
// handles read as empty.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  HandleId Handle() const { return handle_; }
  // The live object a handle names, or nullptr (null handle, freed slot, old generation).
  static Object* Resolve(HandleId id);
  static bool IsAlive(HandleId id) { return Resolve(id) != nullptr; }

 private:
  HandleId handle_;
};

}  // namespace engine
