#include "engine/core/Guard.h"

#include "engine/core/GameObject.h"

namespace engine {

void Guard::Report(const Component* owner, std::string_view callback, std::string_view message) {
  // Appended piece by piece: GCC 12 -O3 warns falsely about joins of temporaries here.
  std::string line = "exception in ";
  if (owner) {
    line.append("'").append(owner->gameObject().Path()).append("' (");
    line.append(owner->typeName()).append(") ");
  }
  line.append(callback).append(": ").append(message);
  Log::Error(line);
}

}  // namespace engine
