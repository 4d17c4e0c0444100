/*
 * Record appends an event to the file, if one is given, and then keeps it in memory, whether or
 * not the write worked. Append first lets Rotate make room; Rotate and KeepNewest return a problem
 * as text instead of logging it. Append hands that text to Report, where failing_ mutes further
 * warnings until a write succeeds with no rotation problem.
 */
#include "game/services/EventJournal.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Vantor::GameUtils {

void EventJournal::Record(JournalEntry entry, const std::filesystem::path& file) {
  if (!file.empty()) Append(entry, file);
  // Dropping the oldest first keeps the size within the capacity reserved at construction.
  if (entries_.size() >= kMaxEntries) entries_.erase(entries_.begin());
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

std::string EventJournal::Rotate(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  // A file that does not exist yet also sets the error, and then there is nothing to rotate.
  if (error || size < kMaxFileBytes) return {};
  const fs::path older(file.string() + ".1");
  // The size is checked before the append, so a 100-byte line can take a file of 1,048,500 bytes
  // past the limit of 1,048,576; the next event then comes through here.
  if (size > kMaxFileBytes) return KeepNewest(file, older, size);
  fs::rename(file, older, error);
  if (!error) return {};
  // The bound holds all the same: the older events go rather than pile up.
  fs::remove(file, error);
  return "cannot rotate it to " + older.string() + "; started it afresh";
}

std::string EventJournal::KeepNewest(const std::filesystem::path& file,
                                     const std::filesystem::path& older, std::uintmax_t size) {
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(size - kMaxFileBytes));
  std::string newest(kMaxFileBytes, '\0');
  in.read(newest.data(), static_cast<std::streamsize>(newest.size()));
  newest.resize(static_cast<std::size_t>(in.gcount()));
  // From the first whole line on.
  if (const std::size_t cut = newest.find('\n'); cut != std::string::npos) newest.erase(0, cut + 1);
  std::ofstream out(older, std::ios::binary | std::ios::trunc);
  out << newest;
  out.close();
  std::error_code error;
  std::filesystem::remove(file, error);
  // Tested after close, so a failed flush counts too.
  if (!out) return "cannot rotate it to " + older.string() + "; started it afresh";
  return {};
}

void EventJournal::Report(const std::string& problem) {
  if (problem.empty() || failing_) return;
  failing_ = true;
  engine::Log::Warning("[VANTOR] the event journal " + problem);
}

void EventJournal::Append(const JournalEntry& entry, const std::filesystem::path& file) {
  const std::string rotated = Rotate(file);
  std::ofstream out(file, std::ios::app);
  if (out) out << ToJsonLine(entry) << '\n';
  // Buffered: a full device only says so when the line is flushed.
  out.close();
  if (!out) return Report(file.string() + ": cannot append to it");
  // The line was written, but returning here leaves failing_ set, so a lasting rotation problem is
  // reported once.
  if (!rotated.empty()) return Report(file.string() + ": " + rotated);
  if (failing_) engine::Log::Info("[VANTOR] the event journal " + file.string() + " works again");
  failing_ = false;
}

}  // namespace Vantor::GameUtils
