#include "engine/store/StoreService.h"

namespace engine {

StoreService::StoreService(Engine& engine) {
  engine.SetPhaseHandler(Phase::StoreFlush, [this] { store_->Flush(); });
  engine.SetPhaseHandler(Phase::Quit, [this] { store_->Save(); });
}

void StoreService::Open(const std::filesystem::path& file) {
  // Closed first, so reopening the same file sees everything written so far; a store that
  // cannot be opened (in use elsewhere) leaves an empty one behind, never none.
  store_ = KeyValueStore::InMemory();
  store_ = KeyValueStore::Open(file);
}

}  // namespace engine
