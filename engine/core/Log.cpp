/*
 * Filters log lines by level and passes what remains to the installed sink, or to stderr when
 * there is none. Sink and level sit in function-local statics, built on first use, so code running
 * during static initialisation can log too.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
Log::Level& Lowest() {
  static Log::Level lowest = Log::Level::Info;
  return lowest;
}
const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Debug:
      return "";
    case Log::Level::Info:
      return "";
    case Log::Level::Warning:
      return "warning: ";
    case Log::Level::Error:
      return "error: ";
  }
  return "";
}
}  // namespace

bool Log::Shows(Level level) {
  return level >= Lowest();
}

void Log::Write(Level level, std::string_view message) {
  if (!Shows(level)) return;
  if (CurrentSink()) {
    CurrentSink()(level, message);
    return;
  }
  // A string_view need not end in a null, so its length is passed as the precision.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

Log::Level Log::SetLevel(Level lowest) {
  return std::exchange(Lowest(), lowest);
}
}  // namespace engine
