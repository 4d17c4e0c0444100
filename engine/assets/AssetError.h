#pragma once

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Bad designer data: names the file, the object path and the field where it went wrong.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& file, const std::string& objectPath, const std::string& field,
             const std::string& message);
  explicit AssetError(const std::string& message) : std::runtime_error(message) {}

  // A bad value as a message shows it: its JSON text, cut short when long.
  static std::string Shown(const nlohmann::json& value);
};

}  // namespace engine
