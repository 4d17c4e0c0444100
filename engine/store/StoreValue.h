#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// What one key of the store holds.
using StoreValue = std::variant<int, float, std::string>;
using StoreEntries = std::vector<std::pair<std::string, StoreValue>>;

}  // namespace engine
