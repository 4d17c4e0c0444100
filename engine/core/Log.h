#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Plain log lines to stderr; tests install a sink to capture them. Lines below the level set
// are dropped before they reach either: debug lines only show when asked for.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Debug(std::string_view message) { Write(Level::Debug, message); }
  static void Info(std::string_view message) { Write(Level::Info, message); }
  static void Warning(std::string_view message) { Write(Level::Warning, message); }
  static void Error(std::string_view message) { Write(Level::Error, message); }
  static void Write(Level level, std::string_view message);
  // Whether lines of `level` are written, so that a caller can skip building one that is not.
  static bool Shows(Level level);

  // Replaces the stderr writer; an empty sink restores it. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // The lowest level written (Info unless set). Returns the previous one.
  static Level SetLevel(Level lowest);
};

}  // namespace engine
