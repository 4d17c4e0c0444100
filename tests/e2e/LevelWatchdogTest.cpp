#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"

namespace {

// The first level that plays each template of the catalogue, and the first special level.
std::vector<int> TemplateLevels() {
  const nlohmann::json scene =
      nlohmann::json::parse(std::ifstream(std::string(HOOPS_ASSET_DIR) + "/Scenes/Main.json"));
  int maps = 0;
  for (const nlohmann::json& object : scene["objects"])
    for (const nlohmann::json& component : object.value("components", nlohmann::json::array()))
      if (component["type"] == "ResourcesManager") maps = component["numberMaps"];
  // Every fifth level is special; the templates fill the four before it.
  std::vector<int> levels{5};
  for (int map = 0; map < maps; ++map) levels.push_back(map + map / 4 + 1);
  std::sort(levels.begin(), levels.end());
  return levels;
}

// Frames of a phone at 30 a second: a level ends whatever the frame rate, and the sanitizer
// build runs one in half the time it takes at 60.
constexpr const char* kFrameSeconds = "0.0333333";

// The executable's output for one level played by the bot of that skill.
std::string PlayAlone(const std::string& skill, int level) {
  const std::string command = std::string(HOOPS_EXE) + " --headless --assets " + HOOPS_ASSET_DIR +
                              " --autoplay 1 --seed 1 --dt " + kFrameSeconds + " --skill " + skill +
                              " --level " + std::to_string(level) + " 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
    out += "exit " + std::to_string(pclose(pipe)) + "\n";
  }
  return out;
}

// A level's line from the bot's output, or the whole output when there is none.
std::string LevelLine(const std::string& out) {
  static const std::regex line(R"(^level +\d+ +\S+ +\S+ +\S+.*$)");
  std::smatch found;
  std::istringstream lines(out);
  for (std::string text; std::getline(lines, text);)
    if (std::regex_match(text, found, line)) return text;
  return out;
}

// Nobody at the controls, or a finger that only steers: every level still ends on its own,
// won or lost, before the watchdog's limit. The levels run side by side in processes of their
// own, as many at once as the machine has cores (four at most).
TEST(LevelWatchdogTest, EveryTemplateEndsOnItsOwnForAnIdleOrASteeringOnlyPlayer) {
  struct Run {
    std::string skill;
    int level;
    std::string out;
  };
  std::vector<Run> runs;
  for (const char* skill : {"idle", "steer"})
    for (const int level : TemplateLevels()) runs.push_back({skill, level, ""});
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  for (unsigned i = 0; i < cores; ++i)
    workers.emplace_back([&runs, &next] {
      for (std::size_t at; (at = next++) < runs.size();)
        runs[at].out = PlayAlone(runs[at].skill, runs[at].level);
    });
  for (std::thread& worker : workers) worker.join();

  std::string stuck;
  for (const Run& run : runs) {
    const std::string line = LevelLine(run.out);
    EXPECT_NE(run.out.find("exit 0\n"), std::string::npos) << run.skill << ": " << run.out;
    if (line.find(" stuck ") != std::string::npos || line == run.out)
      stuck += run.skill + " " + line + "\n";
  }
  EXPECT_TRUE(stuck.empty()) << "levels still playing after " << app::AutoplayBot::kWatchdogSeconds
                             << " s:\n"
                             << stuck;
}

// The watchdog's report, on a limit short enough that the first level is still running: the
// line says stuck, with where the player is and what it can do, and the summary counts it.
TEST(LevelWatchdogTest, ALevelPastTheLimitIsReportedStuckWithThePlayersState) {
  const app::CommandLine line = app::CommandLine::Parse(
      {"--autoplay", "1", "--skill", "idle", "--seed", "1", "--assets", HOOPS_ASSET_DIR});
  app::GameSession session(line);
  std::ostringstream out;
  app::AutoplayBot bot(session, {1, false, line.skill, 2.0}, out);
  EXPECT_TRUE(bot.Run());
  EXPECT_EQ(bot.report().stuck(), 1);
  const std::regex reported(
      R"(level +1 +Map0 +Default +stuck +2\.0 s  lives 3  abilities -  shot -  state Playing )"
      R"(timeScale 1\.00 player [-\d.]+,[-\d.]+,[-\d.]+ forward 0\.00,0\.00,1\.00 t [-\d.]+ )"
      R"(life 3 speed [\d.]+ flags \S*CanMove\S* ball Game/Player\S*\n)");
  EXPECT_TRUE(std::regex_search(out.str(), reported)) << out.str();
}

}  // namespace
