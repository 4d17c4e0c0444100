#include "game/services/EventJournal.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Vantor::GameUtils {

void EventJournal::Record(JournalEntry entry, const std::filesystem::path& file) {
  if (!file.empty()) Append(entry, file);
  entries_.push_back(std::move(entry));
}

std::string EventJournal::ToJsonLine(const JournalEntry& entry) {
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

void EventJournal::Append(const JournalEntry& entry, const std::filesystem::path& file) {
  std::ofstream out(file, std::ios::app);
  if (out) out << ToJsonLine(entry) << '\n';
  if (!out) engine::Log::Warning("[VANTOR] cannot append to the event journal " + file.string());
}

}  // namespace Vantor::GameUtils
