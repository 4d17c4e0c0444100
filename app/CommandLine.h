#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/BotSkill.h"

namespace app {

// The executable's flags. Parse errors name the flag; `--help` lists them all.
struct CommandLine {
  enum class Mode { Window, Headless, Autoplay, Screenshot };

  static constexpr float kMinDt = 0.001f;
  static constexpr float kMaxDt = 1.0f;
  static constexpr int kMaxFrames = 100000;
  static constexpr int kMaxScreenSide = 16384;
  static constexpr int kMaxLevels = 1000000;
  // Levels the autoplay bot plays when `--autoplay` names no count.
  static constexpr int kDemoLevels = 3;

  Mode mode = Mode::Headless;
  std::optional<std::string> storePath;
  std::optional<std::string> assetRoot;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::string> screenshot;
  std::optional<unsigned long long> seed;  // none: taken from the clock at launch
  float dt = 1.0f / 60.0f;
  int frames = 60;
  int screenWidth = 1248;
  int screenHeight = 2688;
  bool developerKeys = false;
  bool stats = false;  // the window logs its frame times every few seconds
  bool help = false;
  bool autoplay = false;  // the bot plays, headless or (with --window) in the window
  int autoplayLevels = kDemoLevels;
  bool acceptAdverts = false;  // the bot watches adverts and takes their offers
  BotSkill skill;              // how well the bot plays
  std::optional<int> level;    // the stored level is set to this before the start

  // Throws std::invalid_argument with a message for a bad or unknown flag.
  static CommandLine Parse(const std::vector<std::string>& arguments);
  static std::string Usage();
};

}  // namespace app
