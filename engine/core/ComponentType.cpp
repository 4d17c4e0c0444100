/*
 * Finds a designer field by scanning for its exact name, returning null when none matches.
 */
#include "engine/core/ComponentType.h"

namespace engine {

const FieldInfo* ComponentType::FindField(const std::string& fieldName) const {
  for (const FieldInfo& field : fields)
    if (field.name == fieldName) return &field;
  return nullptr;
}

}  // namespace engine
