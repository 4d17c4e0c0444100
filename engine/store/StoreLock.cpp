#include "engine/store/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <string>

#include "engine/store/StoreInUseError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// One lock per file in this process: a second flock on it would fail against ourselves.
struct Held {
  std::mutex mutex;
  std::map<fs::path, std::weak_ptr<StoreLock>> locks;
};

Held& HeldLocks() {
  static Held held;
  return held;
}

fs::path Canonical(const fs::path& file) {
  std::error_code ignored;
  const fs::path absolute = fs::weakly_canonical(file, ignored);
  return absolute.empty() ? file : absolute;
}

}  // namespace

std::shared_ptr<StoreLock> StoreLock::Acquire(const fs::path& file) {
  Held& held = HeldLocks();
  const std::lock_guard guard(held.mutex);
  std::error_code ignored;
  // A device or a folder is no store: nothing is created beside it.
  if (fs::exists(file, ignored) && !fs::is_regular_file(file, ignored)) return nullptr;
  const fs::path key = Canonical(file);
  if (auto shared = held.locks[key].lock()) return shared;

  const std::string lockFile = key.string() + ".lock";
  const int descriptor = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) return nullptr;
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(descriptor);
    if (error != EWOULDBLOCK) return nullptr;
    throw StoreInUseError("the progress store \"" + file.string() +
                          "\" is in use by another copy of the game; close it and try again");
  }
  std::shared_ptr<StoreLock> lock(new StoreLock(descriptor));
  held.locks[key] = lock;
  return lock;
}

StoreLock::~StoreLock() {
  ::close(descriptor_);
}

}  // namespace engine
