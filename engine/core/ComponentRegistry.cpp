/*
 * Gives each C++ class a small id and describes a component class by the chain of ids from its
 * root base down to itself. The chain is read from the runtime's type records, so classes need not
 * declare their bases. A key holds a class's id and its depth in that chain, which lets a type
 * test be one indexed comparison.
 */
#include "engine/core/ComponentRegistry.h"

#include <cxxabi.h>
#include <algorithm>

#ifndef __GXX_ABI_VERSION
#error "component lineages are read from Itanium C++ ABI type records (GCC, Clang)"
#endif

namespace engine {

namespace {

// Declared early because the two functions call each other: choosing among several bases means
// walking up from each.
const std::type_info* PrimaryBase(const std::type_info& type);

bool DerivesFromComponent(const std::type_info& type) {
  for (const std::type_info* node = &type; node; node = PrimaryBase(*node))
    if (*node == typeid(Component)) return true;
  return false;
}

// The base a class's Component part comes from: its one base, or with several bases the
// first that leads to Component. The runtime describes a class's bases by the dynamic type
// of its type record.
const std::type_info* PrimaryBase(const std::type_info& type) {
  // The ABI uses this record for a class with a single, public, non-virtual base at offset zero;
  // other classes with bases get the record tested next, and a class without bases ends the walk
  // with null.
  if (typeid(type) == typeid(abi::__si_class_type_info))
    return static_cast<const abi::__si_class_type_info&>(type).__base_type;
  if (typeid(type) != typeid(abi::__vmi_class_type_info)) return nullptr;
  const auto& bases = static_cast<const abi::__vmi_class_type_info&>(type);
  // For a class derived from a plain mixin and then Behaviour, the mixin is passed over and
  // Behaviour is returned.
  for (unsigned i = 0; i < bases.__base_count; ++i) {
    const std::type_info* base = bases.__base_info[i].__base_type;
    if (DerivesFromComponent(*base)) return base;
  }
  return nullptr;
}

}  // namespace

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

TypeKey ComponentRegistry::KeyOf(const std::type_info& type) {
  const std::vector<std::uint32_t> lineage = LineageOf(type);
  // A lineage of {1, 4, 7} gives id 7 at depth 2, and IsA then looks for 7 at index 2 of the other
  // lineage.
  return {lineage.back(), static_cast<std::uint32_t>(lineage.size() - 1)};
}

std::vector<std::uint32_t> ComponentRegistry::LineageOf(const std::type_info& type) {
  std::vector<std::uint32_t> lineage;
  for (const std::type_info* node = &type; node; node = PrimaryBase(*node))
    lineage.push_back(IdOf(*node));
  // The walk goes from the class up to its root; reversing it makes each index equal to the depth.
  std::reverse(lineage.begin(), lineage.end());
  return lineage;
}

std::uint32_t ComponentRegistry::IdOf(std::type_index type) {
  // A known type keeps its id and the proposed one is dropped. Ids start at 1, so none equals the
  // 0 of a default TypeKey.
  return ids_.try_emplace(type, static_cast<std::uint32_t>(ids_.size() + 1)).first->second;
}

}  // namespace engine
