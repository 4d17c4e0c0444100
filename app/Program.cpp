/*
 * Turns the program's arguments into one run of the game, and the way it ends into an exit code.
 * Run parses the arguments, sets the log level and hands over to RunMode, which picks one of four
 * ways to run; with the host built in, each makes its own GameSession. A bad script or a bot left
 * without an answer comes back as a returned code, while bad data, a store in use and a failing
 * host arrive as exceptions that Run translates.
 */
#include "app/Program.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "app/AutoplayBot.h"
#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "app/StateDump.h"
#include "app/StateHash.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Log.h"
#include "engine/store/StoreInUseError.h"
#include "game/services/AdsManager.h"
#include "game/services/SimulatedAdProvider.h"
#include "game/services/VantorManager.h"

#ifdef HOOPS_HAS_HOST
#include "engine/host/HostError.h"
#include "engine/host/HostLoop.h"
#include "engine/host/Screenshot.h"
#include "engine/host/Window.h"
#endif

namespace app {
namespace {

// The streams are borrowed from Run's caller and must outlive the run.
struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& errors;
};

int RunScript(GameSession& session, std::istream& script, const Streams& io) {
  ScriptRunner runner(session, io.out, io.errors);
  return runner.Run(script);
}

// Runs the script file of the flags; a missing file or a folder is a bad script.
int RunScriptFile(GameSession& session, const std::string& path, const Streams& io) {
  std::error_code ignored;
  std::ifstream file;
  // On some platforms a folder opens like a file and then reads as empty, which would pass for a
  // script with nothing in it. So the folder is ruled out before the open.
  if (!std::filesystem::is_directory(path, ignored)) file.open(path);
  if (!file.is_open()) {
    io.errors << "hoopsrun: cannot read script '" << path << "'"
              << (std::filesystem::is_directory(path, ignored) ? ": it is a folder" : "") << "\n";
    return ScriptRunner::kBadScript;
  }
  return RunScript(session, file, io);
}

// The script of `--script`: a file, or standard input for "-".
int RunScriptOf(GameSession& session, const std::string& script, const Streams& io) {
  if (script == "-") return RunScript(session, io.in, io);
  return RunScriptFile(session, script, io);
}

int RunHeadless(const CommandLine& line, const Streams& io) {
  GameSession session(line);
  // The frame count sets the length of the run just when there is no script; a script decides for
  // itself how far the game goes.
  if (!line.script) {
    session.driver().RunFrames(line.frames);
    return ScriptRunner::kOk;
  }
  return RunScriptOf(session, *line.script, io);
}

// The bot plays the given number of levels and reports each; 0 whatever it won.
int PlayAutoplay(GameSession& session, const CommandLine& line, const Streams& io) {
  io.out << "autoplay: " << line.autoplayLevels << " levels, seed " << session.seed()
         << ", adverts " << (line.acceptAdverts ? "accepted" : "declined") << ", skill "
         << line.skill.name << ", "
         << (line.storePath ? "progress in " + *line.storePath : "nothing saved") << "\n";
  AutoplayBot bot(session, {line.autoplayLevels, line.acceptAdverts, line.skill}, io.out);
  // Read before the bot plays, because the summary sets it against the stored level after the run.
  const int startLevel = bot.StoredLevel();
  const bool answered = bot.Run();
  bot.report().PrintSummary(startLevel, bot.StoredLevel());
  // The summary and the hash are printed before the result is looked at, so a run that broke off
  // still shows where it ended.
  io.out << "autoplay: final state hash " << StateHash::Of(StateDump::Capture(session)) << "\n";
  if (answered) return ScriptRunner::kOk;
  io.errors << "hoopsrun: the game stopped answering the bot\n";
  return ScriptRunner::kExpectationFailed;
}

int RunAutoplay(const CommandLine& line, const Streams& io) {
  GameSession session(line);
  return PlayAutoplay(session, line, io);
}

#ifdef HOOPS_HAS_HOST
// Adverts as a person sees them: cards on screen that can be watched or closed.
void ShowAdvertsOnScreen() {
  // Without a manager this does nothing, so both callers make their session first.
  if (auto* toolkit = Vantor::GameUtils::VantorManager::instance.get())
    toolkit->adsManager->SetProvider(std::make_unique<Vantor::GameUtils::SimulatedAdProvider>());
}

// The window draws every frame the bot runs, at the pace of a frame a display period, so a
// person can watch it play; closing the window stops it.
int RunWindowAutoplay(GameSession& session, engine::HostLoop& loop, const CommandLine& line,
                      const Streams& io) {
  using Clock = std::chrono::steady_clock;
  // The frame time is a fraction of a second; it is cast once to the clock's whole ticks, and what
  // is left below a tick is dropped.
  const auto period = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(session.driver().frameDelta()));
  Clock::time_point next = Clock::now();
  // The deadline is captured by reference because each frame moves it on for the next one.
  session.SetFrameStepper([&loop, &session, &next, period] {
    const bool open = loop.RunMeasuredFrame(session.driver().frameDelta());
    // The deadline moves on from the last deadline, not from the present, so a late frame is made
    // up for. With a period of 20 ms, a first frame that takes 25 does not sleep, and the second
    // has 15 left until its deadline at 40.
    next += period;
    std::this_thread::sleep_until(next);
    return open;
  });
  const int code = PlayAutoplay(session, line, io);
  loop.LogSummary();
  return code;
}

int RunWindow(const CommandLine& line, const Streams& io) {
  // The loop is built on the session's engine and the window. Both are declared before it, so they
  // are destroyed after it.
  GameSession session(line);
  ShowAdvertsOnScreen();
  engine::Window window;
  engine::HostLoopOptions options;
  if (line.stats) options.statsInterval = 5;
  engine::HostLoop loop(session.engine(), window, options);
  if (line.autoplay) return RunWindowAutoplay(session, loop, line, io);
  loop.Run();
  return 0;
}

// Runs the script (if any) headless, then renders the given number of frames to a PNG.
int RunScreenshot(const CommandLine& line, const Streams& io) {
  GameSession session(line);
  ShowAdvertsOnScreen();
  if (line.script) {
    // A script that fails ends the run with its own code, and no picture is made.
    if (const int code = RunScriptOf(session, *line.script, io); code != ScriptRunner::kOk)
      return code;
  }
  engine::Screenshot::Capture(session.engine(), *line.screenshot, line.screenWidth,
                              line.screenHeight, line.frames);
  return 0;
}
#else
int RunWindow(const CommandLine&, const Streams& io) {
  io.errors << "hoopsrun: this build has no window host\n";
  return ScriptRunner::kBadScript;
}
int RunScreenshot(const CommandLine& line, const Streams& io) {
  // Passed on so that both modes give the same message and code in a build without the host.
  return RunWindow(line, io);
}
#endif

int RunMode(const CommandLine& line, const Streams& io) {
  switch (line.mode) {
    case CommandLine::Mode::Headless:
      return RunHeadless(line, io);
    case CommandLine::Mode::Autoplay:
      return RunAutoplay(line, io);
    case CommandLine::Mode::Window:
      return RunWindow(line, io);
    case CommandLine::Mode::Screenshot:
      return RunScreenshot(line, io);
  }
  return 0;
}

}  // namespace

int Program::Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                 std::ostream& errors) {
  const Streams io{in, out, errors};
  CommandLine line;
  // Parsing has a try of its own, so that an invalid_argument thrown by the running game is not
  // reported as a bad command line.
  try {
    line = CommandLine::Parse(arguments);
  } catch (const std::invalid_argument& error) {
    errors << "hoopsrun: " << error.what() << "\n";
    return ScriptRunner::kBadScript;
  }
  if (line.help) {
    out << CommandLine::Usage();
    return 0;
  }
  engine::Log::SetLevel(line.LogLevel());
  // The session is a local of the mode's function, so it is already destroyed when one of these
  // handlers writes its message. Exceptions of other types pass on to the caller.
  try {
    return RunMode(line, io);
  } catch (const engine::AssetError& error) {
    errors << "hoopsrun: bad game data: " << error.what() << "\n";
    return kBadData;
  } catch (const engine::StoreInUseError& error) {
    errors << "hoopsrun: " << error.what() << "\n";
    return kStoreInUse;
#ifdef HOOPS_HAS_HOST
  } catch (const engine::HostError& error) {
    errors << "hoopsrun: " << error.what() << "\n";
    return kHostFailed;
#endif
  }
}

}  // namespace app
