/*
 * Entry point of the hoopsrun program: parses the arguments, then runs the game headless, as an
 * autoplay, in a window or for a screenshot. Each mode builds its own GameSession, and the modes
 * that take commands feed them through RunScript, whose result becomes the exit code. Exit codes
 * above the runner's own are 3 for bad game data and 4 for a host failure. Window and screenshot
 * modes do real work only when HOOPS_HAS_HOST is defined.
 */
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/assets/AssetError.h"
#include "game/services/AdsManager.h"
#include "game/services/SimulatedAdProvider.h"
#include "game/services/VantorManager.h"

#ifdef HOOPS_HAS_HOST
#include "engine/host/HostError.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Screenshot.h"
#include "engine/host/Window.h"
#endif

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
  // Without a script the run is simply line.frames frames long and succeeds unless something
  // throws.
  if (!line.script) {
    session.driver().RunFrames(line.frames);
    return app::ScriptRunner::kOk;
  }
  // "-" reads commands from standard input, and the runner acts on each line as it arrives, so a
  // controlling program can wait for a reply before it sends the next.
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
  // The raw string opens with a line break, so the runner's first line is blank and it has to
  // accept that.
  std::istringstream script(kAutoplayScript);
  std::cout << "autoplay: a headless run of the first level\n";
  return RunScript(session, script);
}

#ifdef HOOPS_HAS_HOST
// Adverts as a person sees them: cards on screen that can be watched or closed.
void ShowAdvertsOnScreen() {
  // Without a manager instance this does nothing, so both callers build the session first.
  if (auto* toolkit = Vantor::GameUtils::VantorManager::instance.get())
    toolkit->adsManager->SetProvider(std::make_unique<Vantor::GameUtils::SimulatedAdProvider>());
}

int RunWindow(const app::CommandLine& line) {
  app::GameSession session(line);
  ShowAdvertsOnScreen();
  // Declared after the session and before the loop, so destruction runs loop, window, session and
  // the loop never outlives what it was given.
  engine::Window window;
  engine::HostLoopOptions options;
  if (line.stats) options.statsInterval = 5;
  engine::HostLoop loop(session.engine(), window, options);
  loop.Run();
  return 0;
}

// Runs the script (if any) headless, then renders the given number of frames to a PNG.
int RunScreenshot(const app::CommandLine& line) {
  app::GameSession session(line);
  ShowAdvertsOnScreen();
  if (line.script) {
    std::ifstream file(*line.script);
    if (!file) {
      std::cerr << "cannot read script '" << *line.script << "'\n";
      return app::ScriptRunner::kBadScript;
    }
    // A failed script ends the run with its own code and no picture is written. On success the
    // same session goes on to the capture, so the image shows the state the script reached.
    if (const int code = RunScript(session, file); code != app::ScriptRunner::kOk) return code;
  }
  engine::Screenshot::Capture(session.engine(), *line.screenshot, line.screenWidth,
                              line.screenHeight, line.frames);
  return 0;
}
#else
// Stand in for the host versions with the same signatures, so the switch in main compiles either
// way; both modes end with exit code 2.
int RunWindow(const app::CommandLine&) {
  std::cerr << "hoopsrun: this build has no window host\n";
  return app::ScriptRunner::kBadScript;
}
int RunScreenshot(const app::CommandLine& line) {
  return RunWindow(line);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  // Declared outside the try block because the mode switch below still needs it.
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
  // Covers building the session as well as running it, so an AssetError raised while loading also
  // ends in exit code 3.
  try {
    switch (line.mode) {
      case app::CommandLine::Mode::Headless:
        return RunHeadless(line);
      case app::CommandLine::Mode::Autoplay:
        return RunAutoplay(line);
      case app::CommandLine::Mode::Window:
        return RunWindow(line);
      case app::CommandLine::Mode::Screenshot:
        return RunScreenshot(line);
    }
  } catch (const engine::AssetError& error) {
    std::cerr << "hoopsrun: bad game data: " << error.what() << "\n";
    return 3;
#ifdef HOOPS_HAS_HOST
  } catch (const engine::HostError& error) {
    std::cerr << "hoopsrun: " << error.what() << "\n";
    return 4;
#endif
  }
  // Reached only if the mode matches none of the cases, since each case returns.
  return 0;
}
