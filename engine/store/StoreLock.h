#pragma once

#include <filesystem>
#include <memory>

namespace engine {

// Keeps other processes off a store file while it is open, through an advisory lock on
// "<file>.lock". The kernel drops the lock with the process, so a killed game leaves no stale
// lock behind. Stores of one process on the same file share one lock.
class StoreLock {
 public:
  // Throws StoreInUseError when another process holds the file. Null when no lock file can be
  // made there (a read-only folder, a device): such a store is not written anyway.
  static std::shared_ptr<StoreLock> Acquire(const std::filesystem::path& file);

  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

 private:
  explicit StoreLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace engine
