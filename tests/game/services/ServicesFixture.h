#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioService.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "game/GameTypes.h"

namespace services_test {

// Every log line written while it lives, debug lines among them.
class LogCapture {
 public:
  LogCapture() {
    previousLevel_ = engine::Log::SetLevel(engine::Log::Level::Debug);
    previous_ = engine::Log::SetSink(
        [this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() {
    engine::Log::SetSink(std::move(previous_));
    engine::Log::SetLevel(previousLevel_);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines;

 private:
  engine::Log::Sink previous_;
  engine::Log::Level previousLevel_ = engine::Log::Level::Info;
};

// One engine with the toolkit's types, run at 60 frames per real second, and a tiny bank of
// sounds ("Hit", "Step") heard by the recording sink.
class ServicesFixture : public testing::Test {
 protected:
  ServicesFixture() {
    game::RegisterGameTypes();
    audio.SetBank(engine::SoundBank::FromJson({{"sounds",
                                                {{"Hit", {{"layers", {{{"length", 0.01}}}}}},
                                                 {"Step", {{"layers", {{{"length", 0.01}}}}}}}}},
                                              "test bank"));
  }

  int Heard(const std::string& name) const { return audio.recording()->CountOf(name); }

  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  engine::AudioService& audio = engine::AudioService::Of(engine);
  engine::GameObject* toolkit = engine.scene().CreateObject("Toolkit");
};

}  // namespace services_test
