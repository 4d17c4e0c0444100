/*
 * Turns the argument list into a filled-in CommandLine, or throws std::invalid_argument with text
 * fit to show the user. Parse walks the list once through a Reader, whose cursor moves past a flag
 * and then past its value if it has one. Numbers and the screen size are checked as they are read,
 * so a bad value stops the parse at its own flag. Usage is plain text that has to be kept in step
 * with Parse by hand.
 */
#include "app/CommandLine.h"

#include <stdexcept>

namespace app {
namespace {

class Reader {
 public:
  explicit Reader(const std::vector<std::string>& arguments) : arguments_(arguments) {}
  bool done() const { return next_ >= arguments_.size(); }
  const std::string& Take() { return arguments_[next_++]; }
  // Takes the next argument as it stands, even one that begins with a dash, which is what lets
  // "--script -" through. The flag is passed in to name it in the error.
  const std::string& Value(const std::string& flag) {
    if (done()) throw std::invalid_argument(flag + " needs a value");
    return Take();
  }
  template <class Number, class Convert>
  Number Numeric(const std::string& flag, Convert convert) {
    const std::string& text = Value(flag);
    try {
      std::size_t used = 0;
      const Number value = convert(text, &used);
      // The std::sto functions stop at the first character they can't use, so the whole text must
      // have been consumed: "12abc" gives used 2 against size 5 and falls through to the throw.
      // Values out of range get there through the catch.
      if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    throw std::invalid_argument(flag + ": not a number: '" + text + "'");
  }

 private:
  // Held by reference, so the vector must outlive the reader.
  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
};

void ParseScreen(const std::string& text, CommandLine& line) {
  // "1248x2688" splits at index 4 into 1248 and 2688. A missing 'x', a side that doesn't start
  // with a number and a side of zero or less all end at the throw below.
  const std::size_t x = text.find('x');
  try {
    if (x != std::string::npos) {
      line.screenWidth = std::stoi(text.substr(0, x));
      line.screenHeight = std::stoi(text.substr(x + 1));
      if (line.screenWidth > 0 && line.screenHeight > 0) return;
    }
  } catch (const std::exception&) {
  }
  throw std::invalid_argument("--screen expects WIDTHxHEIGHT, got '" + text + "'");
}

}  // namespace

// Later flags win over earlier ones, so "--window --headless" runs headless. Help is noted but
// doesn't end the loop: an unknown flag after --help still throws.
CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
  CommandLine line;
  Reader reader(arguments);
  while (!reader.done()) {
    const std::string flag = reader.Take();
    if (flag == "--help" || flag == "-h") {
      line.help = true;
    } else if (flag == "--headless") {
      line.mode = Mode::Headless;
    } else if (flag == "--window") {
      line.mode = Mode::Window;
    } else if (flag == "--autoplay") {
      line.mode = Mode::Autoplay;
    } else if (flag == "--screenshot") {
      line.mode = Mode::Screenshot;
      // Mode and path are set together; the screenshot run dereferences the path without a test of
      // its own.
      line.screenshot = reader.Value(flag);
    } else if (flag == "--dev") {
      line.developerKeys = true;
    } else if (flag == "--stats") {
      line.stats = true;
    } else if (flag == "--store") {
      line.storePath = reader.Value(flag);
    } else if (flag == "--assets") {
      line.assetRoot = reader.Value(flag);
    } else if (flag == "--script") {
      line.script = reader.Value(flag);
    } else if (flag == "--seed") {
      line.seed = reader.Numeric<unsigned long long>(
          flag, [](const std::string& s, std::size_t* used) { return std::stoull(s, used); });
    } else if (flag == "--dt") {
      line.dt = reader.Numeric<float>(
          flag, [](const std::string& s, std::size_t* used) { return std::stof(s, used); });
      // Written as a negation so that NaN, which stof accepts as "nan", is refused too; a test for
      // dt <= 0 would let it pass.
      if (!(line.dt > 0)) throw std::invalid_argument("--dt must be positive");
    } else if (flag == "--frames") {
      line.frames = reader.Numeric<int>(
          flag, [](const std::string& s, std::size_t* used) { return std::stoi(s, used); });
    } else if (flag == "--screen") {
      ParseScreen(reader.Value(flag), line);
    } else {
      throw std::invalid_argument("unknown flag '" + flag + "' (see --help)");
    }
  }
  return line;
}

// The defaults quoted here repeat the initial values in the struct, such as 60 frames and
// 1248x2688, so change both together.
std::string CommandLine::Usage() {
  return "usage: hoopsrun [mode] [options]\n"
         "modes:\n"
         "  --window              play in a window (the default of scripts/play with a display)\n"
         "  --headless            run without a window, driven by --script (the default)\n"
         "  --autoplay            headless demo: the game plays itself and reports\n"
         "  --screenshot FILE     run --script, render --frames frames offscreen, write a PNG;\n"
         "                        adverts are the on-screen cards of the window\n"
         "options:\n"
         "  --store PATH          the progress store file (default: the user's data folder)\n"
         "  --assets DIR          the designer data folder (default: assets/ by the executable)\n"
         "  --script FILE|-       headless commands, one a line; '-' reads standard input\n"
         "  --seed N              seed of the random generator (default: from the clock)\n"
         "  --dt SECONDS          real time per headless frame (default 1/60)\n"
         "  --frames N            frames to run before a screenshot (default 60)\n"
         "  --screen WxH          headless screen size in pixels (default 1248x2688)\n"
         "  --dev                 developer keys: W wins, L loses the level being played\n"
         "  --stats               with --window: log the frame times every 5 s (a line at exit\n"
         "                        always says frames, p50, p99 and the worst)\n"
         "  --help                this text\n"
         "script commands:\n"
         "  wait SECONDS | until CONDITION [TIMEOUT] | tap NAME | drag DX DY SECONDS | key K\n"
         "  advert reward|close|unavailable | dump | expect PATH VALUE\n"
         "  conditions: state NAME | screen NAME | button NAME\n"
         "exit codes: 0 all expectations held, 1 an expectation failed, 2 bad script or flags\n";
}

}  // namespace app
