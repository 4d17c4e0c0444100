#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// FNV-1a of a parameter, state or event name, so per-frame lookups compare integers.
constexpr int NameHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace engine
