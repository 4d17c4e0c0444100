#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"

namespace app {

// One run of the game: the engine with its data folder, store and scene, ready to step.
class GameSession {
 public:
  // Loads the shipped scene; bad data throws engine::AssetError naming the file and place.
  explicit GameSession(const CommandLine& line);
  ~GameSession();

  engine::Engine& engine() { return *engine_; }
  engine::HeadlessDriver& driver() { return driver_; }

 private:
  static void RegisterTypes();
  void OpenStore(const CommandLine& line);

  std::unique_ptr<engine::Engine> engine_;
  engine::HeadlessDriver driver_;
};

}  // namespace app
