#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Plain log lines to stderr; tests install a sink to capture them.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Debug(std::string_view message) { Write(Level::Debug, message); }
  static void Info(std::string_view message) { Write(Level::Info, message); }
  static void Warning(std::string_view message) { Write(Level::Warning, message); }
  static void Error(std::string_view message) { Write(Level::Error, message); }
  static void Write(Level level, std::string_view message);

  // Replaces the stderr writer; an empty sink restores it. Returns the previous sink.
  static Sink SetSink(Sink sink);
  // Debug lines are shown unless turned off (the toolkit's log setting).
  static void SetDebugEnabled(bool enabled);
  static bool DebugEnabled();
};

}  // namespace engine
