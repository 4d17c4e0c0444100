#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Component;
class LoadContext;
class CloneMap;

// One designer field of a component type: how to read it from data and copy it to a clone.
struct FieldInfo {
  std::string name;
  std::function<void(Component&, const nlohmann::json&, LoadContext&)> read;
  std::function<void(Component&, const Component&, const CloneMap&)> copy;
};

// A class's place in the tree of component classes: its id and how many classes lie above.
struct TypeKey {
  std::uint32_t id = 0;
  std::uint32_t depth = 0;
};

// What the engine knows of a component class: its name, a factory, its hooks and fields.
struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::uint8_t hookMask = 0;
  std::vector<FieldInfo> fields;
  // Class ids from the root of the hierarchy down to this class, whose own id is the last.
  std::vector<std::uint32_t> lineage;

  const FieldInfo* FindField(const std::string& fieldName) const;
  // This class is the keyed one or derives from it.
  bool IsA(TypeKey other) const {
    return other.depth < lineage.size() && lineage[other.depth] == other.id;
  }
};

}  // namespace engine
