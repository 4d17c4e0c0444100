#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Bad designer data: names the file, the object path and the field where it went wrong.
class AssetError : public std::runtime_error {
 public:
  AssetError(const std::string& file, const std::string& objectPath, const std::string& field,
             const std::string& message);
  explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
