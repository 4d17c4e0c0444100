#pragma once

#include <filesystem>
#include <memory>

#include "engine/frame/Engine.h"
#include "engine/store/KeyValueStore.h"

namespace engine {

// The engine's store: kept in memory until Open points it at a file, flushed at the end of
// every frame and saved when the engine quits.
class StoreService : public EngineService {
 public:
  explicit StoreService(Engine& engine);

  static StoreService& Of(Engine& engine) { return engine.Service<StoreService>(); }

  // Valid until the next Open.
  KeyValueStore& store() { return *store_; }
  // Closes the current store (flushing it) and opens `file`. Values held in memory before
  // the first Open do not carry over. Throws StoreInUseError when another process has `file`.
  void Open(const std::filesystem::path& file);

 private:
  std::unique_ptr<KeyValueStore> store_ = KeyValueStore::InMemory();
};

}  // namespace engine
