#pragma once

#include <cstdint>

namespace engine {

// An index into the handle table plus the generation of its slot; {0, 0} is null.
struct HandleId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
  bool operator==(const HandleId&) const = default;
};

class Object;

// One entry of the handle table.
struct HandleSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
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
  // Inline, since tweens ask it of their targets every frame.
  static Object* Resolve(HandleId id) {
    if (id.index >= slotCount_) return nullptr;
    const HandleSlot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }
  static bool IsAlive(HandleId id) { return Resolve(id) != nullptr; }

 private:
  // The table's slots as they stand, refreshed whenever it grows.
  static inline const HandleSlot* slots_ = nullptr;
  static inline std::uint32_t slotCount_ = 0;

  HandleId handle_;
};

}  // namespace engine
