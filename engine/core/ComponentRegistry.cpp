/*
 * Looks up component types by name or C++ type and numbers classes for the keys that GetComponent
 * matches.
 */
#include "engine/core/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

const ComponentType* ComponentRegistry::Find(const std::string& name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : found->second;
}

// The class's own id and its depth: Component has depth 0, a direct child 1.
TypeKey ComponentRegistry::KeyFrom(const std::vector<std::uint32_t>& lineage) {
  return {lineage.back(), static_cast<std::uint32_t>(lineage.size() - 1)};
}

// Ids count from 1; a known type keeps its first.
std::uint32_t ComponentRegistry::IdOf(std::type_index type) {
  return ids_.try_emplace(type, static_cast<std::uint32_t>(ids_.size() + 1)).first->second;
}

}  // namespace engine
