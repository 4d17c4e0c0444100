#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

// Names of an enumeration's values in order from 0, so data can say "Boss" instead of 4.
// Specialise with ENGINE_ENUM_NAMES next to the enumeration.
template <class E>
struct EnumNames;

// The name of `value`, as data spells it.
template <class E>
constexpr std::string_view EnumName(E value) {
  return EnumNames<E>::names[static_cast<std::size_t>(value)];
}

}  // namespace engine

#define ENGINE_ENUM_NAMES(Enum, ...)                   \
  template <>                                          \
  struct engine::EnumNames<Enum> {                     \
    static constexpr std::array names = {__VA_ARGS__}; \
  }
