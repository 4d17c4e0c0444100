/*
 * Gives animation tests a headless engine that reads assets from a folder of the test's own. A
 * test writes JSON with Write or WriteSingleClip, adds animators with MakeAnimator, steps frames
 * through driver, then inspects the objects or the captured log lines. A controller has to be
 * written before the frame in which its animator reads it. The log level and sink outlive a test,
 * so they are saved and put back.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"

// An engine whose asset root is a scratch folder the test writes controllers and clips into,
// with the log captured.
class AnimatorFixture : public testing::Test {
 protected:
  AnimatorFixture() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    // Names of parameterised tests contain slashes, which would split the folder name into several
    // path parts.
    for (char& c : name)
      if (c == '/') c = '-';
    root_ = testing_support::MakeTempFolder("hoops-anim-" + name);
    engine::Assets::Of(engine).SetRoot(root_);
    previousLevel_ = engine::Log::SetLevel(engine::Log::Level::Debug);
    previousSink_ = engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
      lines.push_back({level, std::string(line)});
    });
  }
  ~AnimatorFixture() override {
    // The sink writes into lines through this, so the old one must return before the members are
    // destroyed.
    engine::Log::SetSink(previousSink_);
    engine::Log::SetLevel(previousLevel_);
    if (HasFailure())
      for (const Line& line : lines) std::fprintf(stderr, "log: %s\n", line.text.c_str());
    std::filesystem::remove_all(root_);
  }

  void Write(const std::string& resourcePath, const nlohmann::json& data) {
    const std::filesystem::path file = root_ / (resourcePath + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // engine reads it.
    std::ofstream(file) << data.dump(2);
  }

  // A controller with one state "Play" that plays `clip` (an inline clip or a path).
  void WriteSingleClip(const std::string& resourcePath, const nlohmann::json& clip, bool loop) {
    Write(resourcePath, {{"states", {{{"name", "Play"}, {"clip", clip}, {"loop", loop}}}}});
  }

  engine::Animator* MakeAnimator(const std::string& controller, engine::GameObject* object) {
    auto* animator = object->AddComponent<engine::Animator>();
    // The path is set after the component is added, so it is picked up by a later read, not by
    // AddComponent.
    animator->controller = controller;
    return animator;
  }
  engine::Animator* MakeAnimator(const std::string& controller) {
    return MakeAnimator(controller, engine.scene().CreateObject("Player"));
  }

  int LinesContaining(engine::Log::Level level, const std::string& text) const {
    int count = 0;
    for (const auto& [lineLevel, line] : lines)
      count += lineLevel == level && line.find(text) != std::string::npos;
    return count;
  }

  struct Line {
    engine::Log::Level level;
    std::string text;
  };
  engine::Engine engine;
  // The driver is built from engine, so engine must stay declared before it.
  engine::HeadlessDriver driver{engine};
  std::vector<Line> lines;

 private:
  std::filesystem::path root_;
  engine::Log::Sink previousSink_;
  engine::Log::Level previousLevel_ = engine::Log::Level::Info;
};
