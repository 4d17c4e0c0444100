#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Designer JSON read strictly: any failure of the JSON library, nesting deeper than
// DesignerValue::kMaxDepth, a NUL byte (the library takes it for the end of the text, so
// whatever follows would be ignored) or a key written twice in one object (the library keeps
// the last silently) is an AssetError naming `file` and the place.
class JsonText {
 public:
  static nlohmann::json Parse(const std::string& text, const std::string& file);
};

}  // namespace engine
