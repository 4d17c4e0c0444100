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

// What the engine knows of a component class: its name, a factory, its hooks and fields.
struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;
  std::uint8_t hookMask = 0;
  std::vector<FieldInfo> fields;

  const FieldInfo* FindField(const std::string& fieldName) const;
};

}  // namespace engine
