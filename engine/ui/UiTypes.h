#pragma once

namespace engine {

// Registers the UI components and their designer fields.
void RegisterUiTypes();

}  // namespace engine
