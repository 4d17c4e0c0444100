/*
 * Gives each object a slot in one process-wide table when it is constructed and frees the slot
 * when it is destroyed. Freed slots are reused, last freed first, before the table grows.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {
struct HandleTable {
  std::vector<HandleSlot> slots{HandleSlot{}};  // slot 0 stays null
  std::vector<std::uint32_t> freeList;
};

HandleTable& Table() {
  static HandleTable table;
  return table;
}
}  // namespace

Object::Object() {
  HandleTable& table = Table();
  std::uint32_t index;
  if (!table.freeList.empty()) {
    index = table.freeList.back();
    table.freeList.pop_back();
  } else {
    index = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
    // Growing may move the array, so the copies that Resolve reads must be refreshed here; reusing
    // a slot moves nothing.
    slots_ = table.slots.data();
    slotCount_ = static_cast<std::uint32_t>(table.slots.size());
  }
  table.slots[index].object = this;
  handle_ = {index, table.slots[index].generation};
}

Object::~Object() {
  HandleTable& table = Table();
  HandleSlot& slot = table.slots[handle_.index];
  slot.object = nullptr;
  // A handle {5, 1} stops matching once slot 5 is at generation 2, even when a new object takes
  // the slot.
  ++slot.generation;
  table.freeList.push_back(handle_.index);
}

}  // namespace engine
