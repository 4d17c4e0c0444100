#pragma once

#include <string>

#include "engine/assets/FieldCodec.h"
#include "engine/core/ComponentRegistry.h"

namespace engine {

// Declares the designer fields of component class T; see RegisterComponent.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  template <class V, class Owner>
  TypeBuilder& Field(const std::string& name, V Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    type_.fields.push_back({name,
                            [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                              FieldCodec<V>::Read(static_cast<T&>(c).*member, j, ctx);
                            },
                            [member](Component& to, const Component& from, const CloneMap& map) {
                              FieldCodec<V>::Copy(static_cast<T&>(to).*member,
                                                  static_cast<const T&>(from).*member, map);
                            }});
    return *this;
  }

  // A number field that must lie from `min` to `max`, both included: counts and sizes, where a
  // typo would otherwise cost gigabytes or leave nothing to count.
  template <class V, class Owner>
  TypeBuilder& Field(const std::string& name, V Owner::*member, V min, V max) {
    static_assert(std::is_base_of_v<Owner, T> && std::is_arithmetic_v<V>);
    Field(name, member);
    auto read = std::move(type_.fields.back().read);
    type_.fields.back().read = [read, member, min, max](Component& c, const nlohmann::json& j,
                                                        LoadContext& ctx) {
      read(c, j, ctx);
      const V value = static_cast<T&>(c).*member;
      if (value < min || value > max)
        ctx.Fail(AssetError::Shown(j) + " is outside " + std::to_string(min) + " .. " +
                 std::to_string(max));
    };
    return *this;
  }

  // Takes the fields of an already registered base class.
  template <class Base>
  TypeBuilder& Inherit() {
    static_assert(std::is_base_of_v<Base, T>);
    const ComponentType& base = ComponentRegistry::Instance().TypeOf<Base>();
    type_.fields.insert(type_.fields.end(), base.fields.begin(), base.fields.end());
    return *this;
  }

 private:
  ComponentType& type_;
};

// Registers T under `name`; T's fields come from `static void Reflect(TypeBuilder<T>&)` when
// it has one.
template <class T>
TypeBuilder<T> RegisterComponent(const std::string& name) {
  ComponentType& type = ComponentRegistry::Instance().Entry<T>(name);
  type.fields.clear();
  TypeBuilder<T> builder(type);
  if constexpr (requires { T::Reflect(builder); }) T::Reflect(builder);
  return builder;
}

}  // namespace engine
