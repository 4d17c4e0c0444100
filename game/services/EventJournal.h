#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Vantor::GameUtils {

// One game event as the toolkit records it.
struct JournalEntry {
  std::int64_t time = 0;  // unix seconds
  std::string event;
  int level = 0;
  std::optional<bool> completion;  // finish events only
  float score = 0;
};

// Game events kept on this machine only: in memory, and appended as JSON lines to `file`
// when one is given. A write that fails (a full device, a folder in the way) is reported
// once, until one works again, and the event is still kept in memory. The file is bounded:
// once it reaches kMaxFileBytes it becomes "<file>.1" (replacing the older one; of a file
// grown larger than that, only its newest kMaxFileBytes) and a new file starts, so at most
// twice that stays on disk. Where the older half cannot be written the file starts afresh
// instead. Memory keeps the latest kMaxEntries.
class EventJournal {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;
  static constexpr std::size_t kMaxEntries = 1000;

  // The memory for every entry kept is taken now, so recording in play allocates nothing more.
  EventJournal() { entries_.reserve(kMaxEntries); }

  void Record(JournalEntry entry, const std::filesystem::path& file);
  const std::vector<JournalEntry>& entries() const { return entries_; }

  static std::string ToJsonLine(const JournalEntry& entry);
  static std::int64_t UnixNow();

 private:
  void Append(const JournalEntry& entry, const std::filesystem::path& file);
  // Empty, or what went wrong.
  static std::string Rotate(const std::filesystem::path& file);
  static std::string KeepNewest(const std::filesystem::path& file,
                                const std::filesystem::path& older, std::uintmax_t size);
  void Report(const std::string& problem);

  std::vector<JournalEntry> entries_;
  bool failing_ = false;  // the last write failed and has been reported
};

}  // namespace Vantor::GameUtils
