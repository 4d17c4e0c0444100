#pragma once

#include <filesystem>
#include <memory>

namespace engine {

// Keeps other processes off a store file while it is open, through an advisory lock on the
// store file itself: a hard link or another path to it meets the same lock. The kernel drops
// the lock with the process, so a killed game leaves no stale lock behind. Stores of one
// process on the same file share one lock. (SQLite's own locks are fcntl locks; a flock lives
// beside them without touching them.)
class StoreLock {
 public:
  // Throws StoreInUseError when another process holds the file, or when the file can be
  // written but not locked (saying why). Null when the file cannot be opened at all (a device,
  // a folder, a missing file in a read-only folder): such a store is not written anyway.
  static std::shared_ptr<StoreLock> Acquire(const std::filesystem::path& file);

  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Whether `file` is still the file locked: a damaged store moved aside takes the lock along,
  // and the fresh file in its place needs one of its own.
  bool Covers(const std::filesystem::path& file) const;

 private:
  explicit StoreLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace engine
