#include "engine/core/Guard.h"

#include "engine/core/GameObject.h"

namespace engine {

void Guard::Report(const Component* owner, std::string_view callback, std::string_view message) {
  std::string line = "exception in ";
  if (owner) line += "'" + owner->gameObject().Path() + "' (" + owner->typeName() + ") ";
  line += std::string(callback) + ": " + std::string(message);
  Log::Error(line);
}

}  // namespace engine
