#include "engine/assets/AssetError.h"

namespace engine {
namespace {
constexpr std::size_t kShownLength = 80;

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

std::string AssetError::Shown(const nlohmann::json& value) {
  // Values come from files parsed with a bounded depth, so the dump itself cannot run deep.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.size() > kShownLength) text = text.substr(0, kShownLength) + "...";
  return text;
}

}  // namespace engine
