#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"

namespace engine {

// Process-wide table of component types by name and by C++ type. Types are added once at
// start-up (the engine's and the game's type lists); a type used only through
// AddComponent gets an entry without fields on first use.
class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  // The entry of T under this name, made on first use (renamed if T had a provisional one).
  template <class T>
  ComponentType& Entry(const std::string& name);
  template <class T>
  const ComponentType& TypeOf();

  const ComponentType* Find(const std::string& name) const;
  const ComponentType* Find(std::type_index type) const;

  // The key GetComponent<T> matches components against, worked out once per class.
  template <class T>
  static TypeKey KeyOf() {
    static_assert(std::is_base_of_v<Component, T>, "components are looked up by component class");
    static const TypeKey key = KeyFrom(LineageOf<T>());
    return key;
  }

  static void Stamp(Component& component, const ComponentType& type) {
    component.type_ = &type;
    component.hookMask_ = type.hookMask;
  }

 private:
  static TypeKey KeyFrom(const std::vector<std::uint32_t>& lineage);
  // Ids of T and its declared bases, Component first.
  template <class T>
  static std::vector<std::uint32_t> LineageOf();
  template <class T>
  static void AppendLineage(std::vector<std::uint32_t>& lineage);
  std::uint32_t IdOf(std::type_index type);

  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
  std::unordered_map<std::type_index, std::uint32_t> ids_;
};

template <class T>
ComponentType& ComponentRegistry::Entry(const std::string& name) {
  auto found = byType_.find(std::type_index(typeid(T)));
  if (found != byType_.end()) {
    ComponentType& type = *found->second;
    if (type.name != name) {
      auto node = byName_.extract(type.name);
      node.key() = name;
      type.name = name;
      byName_.insert(std::move(node));
    }
    return type;
  }
  auto type = std::make_unique<ComponentType>();
  type->name = name;
  type->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  type->hookMask = HookMaskOf<T>();
  type->lineage = LineageOf<T>();
  ComponentType* raw = type.get();
  byName_[name] = std::move(type);
  byType_[std::type_index(typeid(T))] = raw;
  return *raw;
}

template <class T>
std::vector<std::uint32_t> ComponentRegistry::LineageOf() {
  std::vector<std::uint32_t> lineage;
  AppendLineage<T>(lineage);
  return lineage;
}

template <class T>
void ComponentRegistry::AppendLineage(std::vector<std::uint32_t>& lineage) {
  if constexpr (!std::is_same_v<T, Component>) {
    // A class without its own ENGINE_COMPONENT would read its parent's and drop out of the chain.
    static_assert(std::is_same_v<typename T::EngineComponentSelf, T>,
                  "a component class declares ENGINE_COMPONENT(Class, Base)");
    using Base = typename T::EngineComponentBase;
    static_assert(std::is_base_of_v<Base, T> && std::is_base_of_v<Component, Base>,
                  "ENGINE_COMPONENT names a component base of the class");
    AppendLineage<Base>(lineage);
  }
  lineage.push_back(Instance().IdOf(std::type_index(typeid(T))));
}

template <class T>
const ComponentType& ComponentRegistry::TypeOf() {
  auto found = byType_.find(std::type_index(typeid(T)));
  if (found != byType_.end()) return *found->second;
  return Entry<T>(typeid(T).name());
}

// `component` as a T when its class is T or derives from T, else nullptr.
template <class T>
T* ComponentCast(Component* component) {
  return component->type().IsA(ComponentRegistry::KeyOf<T>()) ? static_cast<T*>(component)
                                                              : nullptr;
}

}  // namespace engine
