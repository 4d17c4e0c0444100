#include "engine/assets/AssetError.h"

namespace engine {
namespace {
std::string Describe(const std::string& file, const std::string& objectPath,
                     const std::string& field, const std::string& message) {
  std::string text = file;
  if (!objectPath.empty()) text += ": object '" + objectPath + "'";
  if (!field.empty()) text += ": field '" + field + "'";
  return text + ": " + message;
}
}  // namespace

AssetError::AssetError(const std::string& file, const std::string& objectPath,
                       const std::string& field, const std::string& message)
    : std::runtime_error(Describe(file, objectPath, field, message)) {}

}  // namespace engine
