#pragma once

#include <functional>
#include <memory>

#include "app/CommandLine.h"
#include "app/DumpCensus.h"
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
  // One frame of the game: the headless driver's unless a window took over (it draws each
  // frame and says false once it has closed).
  using FrameStepper = std::function<bool()>;
  void SetFrameStepper(FrameStepper stepper) { stepper_ = std::move(stepper); }
  // Runs up to `count` frames; false once the window has closed.
  bool RunFrames(int count);
  bool open() const { return open_; }
  // The seed the random generator started from: `--seed`, or one taken from the clock.
  unsigned long long seed() const { return seed_; }
  // Whether the developer keys (--dev) are on.
  bool developerKeys() const { return developerKeys_; }
  // What the state dump found in the scene, kept for the next dump.
  DumpCensus& census() { return census_; }

 private:
  static void RegisterTypes();
  static unsigned long long ChooseSeed(const CommandLine& line);
  void OpenStore(const CommandLine& line);
  void OpenStoreFile(const CommandLine& line);

  std::unique_ptr<engine::Engine> engine_;
  engine::HeadlessDriver driver_;
  unsigned long long seed_;
  bool developerKeys_;
  FrameStepper stepper_;
  bool open_ = true;
  DumpCensus census_;
};

}  // namespace app
