#include <fstream>
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/assets/AssetError.h"

namespace {

// A short run that plays the first steps of a level and reports what happened.
constexpr const char* kAutoplayScript = R"(
until state Home 5
dump
tap bPlay
until state Playing 5
drag 300 0 0.5
drag -300 0 0.5
wait 2
dump
)";

int RunScript(app::GameSession& session, std::istream& script) {
  app::ScriptRunner runner(session, std::cout, std::cerr);
  return runner.Run(script);
}

int RunHeadless(const app::CommandLine& line) {
  app::GameSession session(line);
  if (!line.script) {
    session.driver().RunFrames(line.frames);
    return app::ScriptRunner::kOk;
  }
  if (*line.script == "-") return RunScript(session, std::cin);
  std::ifstream file(*line.script);
  if (!file) {
    std::cerr << "cannot read script '" << *line.script << "'\n";
    return app::ScriptRunner::kBadScript;
  }
  return RunScript(session, file);
}

int RunAutoplay(const app::CommandLine& line) {
  app::GameSession session(line);
  std::istringstream script(kAutoplayScript);
  std::cout << "autoplay: a headless run of the first level\n";
  return RunScript(session, script);
}

}  // namespace

int main(int argc, char** argv) {
  app::CommandLine line;
  try {
    line = app::CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "hoopsrun: " << error.what() << "\n";
    return app::ScriptRunner::kBadScript;
  }
  if (line.help) {
    std::cout << app::CommandLine::Usage();
    return 0;
  }
  try {
    switch (line.mode) {
      case app::CommandLine::Mode::Headless:
        return RunHeadless(line);
      case app::CommandLine::Mode::Autoplay:
        return RunAutoplay(line);
      case app::CommandLine::Mode::Window:
      case app::CommandLine::Mode::Screenshot:
        std::cerr << "hoopsrun: this build has no window host\n";
        return app::ScriptRunner::kBadScript;
    }
  } catch (const engine::AssetError& error) {
    std::cerr << "hoopsrun: bad game data: " << error.what() << "\n";
    return 3;
  }
  return 0;
}
