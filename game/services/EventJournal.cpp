/*
 * Appends each event to the file, if one is given, and then keeps it in memory. Append rotates a
 * full file before opening it, and a failed open only logs a warning, so the entry still reaches
 * entries_.
 */
#include "game/services/EventJournal.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Vantor::GameUtils {

void EventJournal::Record(JournalEntry entry, const std::filesystem::path& file) {
  // Must come before the push below, which moves the entry away.
  if (!file.empty()) Append(entry, file);
  if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin());
  entries_.push_back(std::move(entry));
}

std::string EventJournal::ToJsonLine(const JournalEntry& entry) {
  // Completion starts as null so that the key is present even for events without one.
  nlohmann::json line = {{"time", entry.time},
                         {"event", entry.event},
                         {"level", entry.level},
                         {"completion", nullptr},
                         {"score", entry.score}};
  if (entry.completion) line["completion"] = *entry.completion;
  return line.dump();
}

std::int64_t EventJournal::UnixNow() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void EventJournal::Rotate(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // A file that does not exist yet reports an error here, which simply means there is nothing to
  // rotate.
  if (error || size < kMaxFileBytes) return;
  std::filesystem::rename(file, std::filesystem::path(file.string() + ".1"), error);
}

void EventJournal::Append(const JournalEntry& entry, const std::filesystem::path& file) {
  Rotate(file);
  std::ofstream out(file, std::ios::app);
  if (out) out << ToJsonLine(entry) << '\n';
  if (!out) engine::Log::Warning("[VANTOR] cannot append to the event journal " + file.string());
}

}  // namespace Vantor::GameUtils
