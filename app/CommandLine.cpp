/*
 * Turns the program's arguments into a filled CommandLine, or throws std::invalid_argument with a
 * message saying what was wrong. Parse walks the list once, left to right, through a Reader that
 * hands out flags and their values in turn, while small helpers check numbers, the screen size and
 * the log level before a value is stored. A later value for the same setting replaces an earlier
 * one. Autoplay's mode and the default log level depend on more than one flag, so they are settled
 * only once the flags have been read.
 */
#include "app/CommandLine.h"

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/ParseNumber.h"

namespace app {
namespace {

// Writes a range limit for an error message. std::to_string gives a floating-point value six
// decimals, so the trailing zeros go first and then a bare point: 0.001 passes through "0.001000"
// to "0.001", and 1.0 through "1.000000" and "1." to "1".
template <class Number>
std::string Text(Number value) {
  if constexpr (std::is_floating_point_v<Number>) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  } else {
    // Whole numbers skip the trimming, which would turn 10 into "1".
    return std::to_string(value);
  }
}

// Number is deduced from both limits, so they must have the same type, and that type also decides
// how the text is parsed. Both limits are themselves accepted.
template <class Number>
Number InRange(const std::string& flag, const std::string& text, Number low, Number high) {
  Number value{};
  // NaN fails every comparison, so it is caught with anything out of range.
  const bool fits =
      engine::ParseNumber(text, value) == std::errc() && value >= low && value <= high;
  if (!fits)
    throw std::invalid_argument(flag + " must be a number from " + Text(low) + " to " + Text(high) +
                                ", got '" + text + "'");
  return value;
}

// A cursor over the arguments. It keeps a reference, so the vector must outlive it. Take and Next
// do not check for the end: call done() first, or use Value, which does so itself.
class Reader {
 public:
  explicit Reader(const std::vector<std::string>& arguments) : arguments_(arguments) {}
  bool done() const { return next_ >= arguments_.size(); }
  const std::string& Take() { return arguments_[next_++]; }
  const std::string& Next() const { return arguments_[next_]; }
  // Takes the next argument as it stands, even one that begins with dashes; only the end of the
  // list counts as a missing value.
  const std::string& Value(const std::string& flag) {
    if (done()) throw std::invalid_argument(flag + " needs a value");
    return Take();
  }

 private:
  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
};

void ParseScreen(const std::string& text, CommandLine& line) {
  const std::size_t x = text.find('x');
  int width = 0;
  int height = 0;
  // The test for a missing 'x' has to come first: with npos, x + 1 wraps to 0 and the height would
  // be read from the whole text. For "1248x2688" the two parts are "1248" and "2688".
  if (x == std::string::npos || engine::ParseNumber(text.substr(0, x), width) != std::errc() ||
      engine::ParseNumber(text.substr(x + 1), height) != std::errc() || width < 1 || height < 1 ||
      width > CommandLine::kMaxScreenSide || height > CommandLine::kMaxScreenSide)
    throw std::invalid_argument("--screen expects WIDTHxHEIGHT, each from 1 to " +
                                std::to_string(CommandLine::kMaxScreenSide) + " pixels, got '" +
                                text + "'");
  // Both sides are stored only after both have passed, so a rejected size leaves the line as it
  // was.
  line.screenWidth = width;
  line.screenHeight = height;
}

// The match is exact, case included: "Debug" is refused.
engine::Log::Level ParseLogLevel(const std::string& text) {
  using Level = engine::Log::Level;
  static constexpr std::pair<const char*, Level> kLevels[] = {{"debug", Level::Debug},
                                                              {"info", Level::Info},
                                                              {"warning", Level::Warning},
                                                              {"error", Level::Error}};
  for (const auto& [name, level] : kLevels)
    if (text == name) return level;
  throw std::invalid_argument("--log-level takes debug, info, warning or error, got '" + text +
                              "'");
}

}  // namespace

// Worked out when asked for, not while parsing, so an explicit --log-level wins over the debug
// default of --dev whichever of the two came first.
engine::Log::Level CommandLine::LogLevel() const {
  return logLevel.value_or(developerKeys ? engine::Log::Level::Debug : engine::Log::Level::Info);
}

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
  CommandLine line;
  Reader reader(arguments);
  while (!reader.done()) {
    const std::string flag = reader.Take();
    if (flag == "--help" || flag == "-h") {
      // Parsing goes on after this, so a bad flag later in the list still throws even though help
      // was asked for.
      line.help = true;
    } else if (flag == "--headless") {
      line.mode = Mode::Headless;
    } else if (flag == "--window") {
      line.mode = Mode::Window;
    } else if (flag == "--autoplay") {
      // The mode is left alone here and settled after the loop, so --autoplay and --window can
      // come in either order. A window or screenshot mode is kept; only Headless becomes Autoplay.
      line.autoplay = true;
      // The count is optional, so the next argument is looked at before it is taken. In
      // "--autoplay 5 --dev" the 5 is the count; in "--autoplay --dev" the default stays and --dev
      // is read as the next flag. An argument without two leading dashes is taken as the count, so
      // "-h" here fails the range check.
      if (!reader.done() && reader.Next().rfind("--", 0) != 0)
        line.autoplayLevels = InRange(flag, reader.Take(), 1, kMaxLevels);
    } else if (flag == "--adverts") {
      const std::string& choice = reader.Value(flag);
      if (choice != "accept" && choice != "decline")
        throw std::invalid_argument("--adverts takes accept or decline, got '" + choice + "'");
      line.acceptAdverts = choice == "accept";
    } else if (flag == "--skill") {
      const std::string& name = reader.Value(flag);
      // The whole skill is copied into the line, so the bot's later code needs no lookup by name.
      const std::optional<BotSkill> skill = BotSkill::Named(name);
      if (!skill)
        throw std::invalid_argument("--skill takes " + std::string(BotSkill::kNames) + ", got '" +
                                    name + "'");
      line.skill = *skill;
    } else if (flag == "--level") {
      line.level = InRange(flag, reader.Value(flag), 1, kMaxLevels);
    } else if (flag == "--screenshot") {
      // The mode flags share one field, so the last of --headless, --window and --screenshot
      // decides.
      line.mode = Mode::Screenshot;
      line.screenshot = reader.Value(flag);
    } else if (flag == "--dev") {
      line.developerKeys = true;
    } else if (flag == "--log-level") {
      line.logLevel = ParseLogLevel(reader.Value(flag));
    } else if (flag == "--stats") {
      line.stats = true;
    } else if (flag == "--store") {
      line.storePath = reader.Value(flag);
    } else if (flag == "--assets") {
      line.assetRoot = reader.Value(flag);
    } else if (flag == "--script") {
      line.script = reader.Value(flag);
    } else if (flag == "--seed") {
      // The type is spelled out because 0 is an int and ~0ull an unsigned long long, which
      // deduction could not reconcile. The upper limit is the type's largest value, so any seed
      // that parses fits.
      line.seed = InRange<unsigned long long>(flag, reader.Value(flag), 0, ~0ull);
    } else if (flag == "--dt") {
      line.dt = InRange(flag, reader.Value(flag), kMinDt, kMaxDt);
    } else if (flag == "--frames") {
      line.frames = InRange(flag, reader.Value(flag), 1, kMaxFrames);
    } else if (flag == "--screen") {
      ParseScreen(reader.Value(flag), line);
    } else {
      throw std::invalid_argument("unknown flag '" + flag + "' (see --help)");
    }
  }
  // The bot plays headless unless the window is asked for.
  if (line.autoplay && line.mode == Mode::Headless) line.mode = Mode::Autoplay;
  return line;
}

// The ranges and defaults below are plain text, not built from the constants Parse checks against.
// A change to a limit, a default, a skill name or a flag has to be made here as well.
std::string CommandLine::Usage() {
  return "usage: hoopsrun [mode] [options]\n"
         "modes:\n"
         "  --window              play in a window (the default of scripts/play with a display)\n"
         "  --headless            run without a window, driven by --script (the default)\n"
         "  --autoplay [N]        the bot plays N levels (default 3) from the stored level on,\n"
         "                        a line per level and a summary; headless unless --window;\n"
         "                        saves nothing unless --store is given\n"
         "  --screenshot FILE     run --script, render --frames frames offscreen, write a PNG;\n"
         "                        adverts are the on-screen cards of the window\n"
         "options:\n"
         "  --store PATH          the progress store file (default: the user's data folder)\n"
         "  --assets DIR          the designer data folder (default: assets/ by the executable)\n"
         "  --script FILE|-       headless commands, one a line; '-' reads standard input\n"
         "                        (at most 64 KiB a line and 16 MiB in all)\n"
         "  --seed N              seed of the random generator, 0 to 18446744073709551615\n"
         "                        (default: from the clock)\n"
         "  --dt SECONDS          real time per headless frame, 0.001 to 1 (default 1/60)\n"
         "  --frames N            frames to run before a screenshot, 1 to 100000 (default 60)\n"
         "  --screen WxH          headless screen size in pixels, 1 to 16384 a side\n"
         "                        (default 1248x2688)\n"
         "  --adverts accept|decline  with --autoplay: watch adverts to the end and take the\n"
         "                        bonus offers and rewarded skips, or close them (default)\n"
         "  --skill novice|casual|expert|steer|idle  with --autoplay: how well the bot plays\n"
         "                        (default expert; novice and casual react late, slip and\n"
         "                        use a move once they have seen its button; steer only\n"
         "                        steers, idle does nothing on the court)\n"
         "  --level L             set the stored level to L first, 1 to 1000000\n"
         "  --dev                 developer keys: W wins, L loses the level being played;\n"
         "                        debug log lines too\n"
         "  --log-level LEVEL     the lowest log lines written: debug, info (the default),\n"
         "                        warning or error\n"
         "  --stats               with --window (also with --autoplay): log the frame times\n"
         "                        every 5 s (a line at exit always says frames, p50, p99 and\n"
         "                        the worst)\n"
         "  --help                this text\n"
         "script commands:\n"
         "  wait SECONDS | until CONDITION [TIMEOUT] | tap NAME | drag DX DY SECONDS\n"
         "  key K|escape | focus lost|gained | advert reward|close|unavailable | dump | hash\n"
         "  expect PATH VALUE\n"
         "  conditions: state NAME | screen NAME | button NAME | value PATH VALUE\n"
         "              | value PATH < NUMBER | value PATH > NUMBER\n"
         "  SECONDS and TIMEOUT: 0 to 3600\n"
         "exit codes:\n"
         "  0  all expectations held (or the window was closed)\n"
         "  1  an expectation failed or an 'until' timed out\n"
         "  2  a bad script or flag\n"
         "  3  bad game data\n"
         "  4  the window, renderer or audio failed, or a screenshot could not be written\n"
         "  5  the progress store is in use by another copy of the game\n";
}

}  // namespace app
