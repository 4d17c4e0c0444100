#include "engine/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "engine/store/StoreInUseError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file by its device and inode, so that every path to it is the same key.
using FileId = std::pair<dev_t, ino_t>;

// One lock per file in this process: a second flock on it would fail against ourselves.
struct Held {
  std::mutex mutex;
  std::map<FileId, std::weak_ptr<StoreLock>> locks;
};

Held& HeldLocks() {
  static Held held;
  return held;
}

// The store file opened for locking, created (with its folder) when missing; -1 when it
// cannot be opened even to read.
int OpenForLock(const fs::path& file) {
  std::error_code ignored;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ignored);
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor >= 0) return descriptor;
  // A read-only file is still locked: a copy reading it must not race one writing it.
  return ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
}

}  // namespace

std::shared_ptr<StoreLock> StoreLock::Acquire(const fs::path& file) {
  Held& held = HeldLocks();
  const std::lock_guard guard(held.mutex);
  std::error_code ignored;
  // A device or a folder is no store: nothing is created or locked there.
  if (fs::exists(file, ignored) && !fs::is_regular_file(file, ignored)) return nullptr;
  const int descriptor = OpenForLock(file);
  struct stat status {};
  if (descriptor < 0) return nullptr;
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return nullptr;
  }
  const FileId id{status.st_dev, status.st_ino};
  if (auto shared = held.locks[id].lock()) {
    ::close(descriptor);
    return shared;
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK)
      throw StoreInUseError("the progress store \"" + file.string() +
                            "\" is in use by another copy of the game; close it and try again");
    // Unlocked, two copies would each overwrite the other's progress.
    throw StoreInUseError("the progress store \"" + file.string() +
                          "\" cannot be locked against a second copy of the game (" +
                          std::strerror(error) + "); use --store to choose another file");
  }
  std::shared_ptr<StoreLock> lock(new StoreLock(descriptor));
  held.locks[id] = lock;
  return lock;
}

StoreLock::~StoreLock() {
  ::close(descriptor_);
}

bool StoreLock::Covers(const fs::path& file) const {
  struct stat locked {};
  struct stat current {};
  return ::fstat(descriptor_, &locked) == 0 && ::stat(file.c_str(), &current) == 0 &&
         locked.st_dev == current.st_dev && locked.st_ino == current.st_ino;
}

}  // namespace engine
