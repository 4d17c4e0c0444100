#include "engine/store/WalCheckpointer.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/store/SqlConnection.h"
#include "engine/store/SqlError.h"

namespace engine {

WalCheckpointer::~WalCheckpointer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void WalCheckpointer::Request() {
  if constexpr (!kHasThreads) {
    Run(false);
    return;
  }
  {
    std::lock_guard lock(mutex_);
    requested_ = true;
    if (!thread_.joinable()) thread_ = std::thread(&WalCheckpointer::Run, this, true);
  }
  wake_.notify_one();
}

bool WalCheckpointer::WaitForRequest() {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [this] { return requested_ || stopping_; });
  requested_ = false;
  return !stopping_;
}

void WalCheckpointer::Run(bool untilStopped) {
  try {
    SqlConnection connection(file_, SqlConnection::Mode::OpenExisting);
    // A connection only finds out that the file is in WAL mode by reading it.
    connection.QueryInt("PRAGMA schema_version");
    // Its only commit restarts the log; NORMAL keeps that to the one fsync of the header.
    connection.Execute("PRAGMA synchronous = NORMAL");
    if (!untilStopped) return Checkpoint(connection);
    while (WaitForRequest()) Checkpoint(connection);
  } catch (const SqlError& error) {
    Log::Warning("store: cannot open " + file_.string() + " for checkpoints: " + error.what());
  }
}

void WalCheckpointer::Checkpoint(SqlConnection& connection) {
  int logFrames = 0;
  int copiedFrames = 0;
  // Passive: never waits for the game's connection; what it cannot copy now waits for the
  // next request or for closing.
  const int code = sqlite3_wal_checkpoint_v2(connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                             &logFrames, &copiedFrames);
  if (code == SQLITE_OK && logFrames > 0 && copiedFrames == logFrames)
    StartLogOver(connection);
  else if (code != SQLITE_OK && code != SQLITE_BUSY)
    Log::Warning("store: checkpoint of " + file_.string() + " failed: " + connection.lastError());
}

void WalCheckpointer::StartLogOver(SqlConnection& connection) {
  // The first write into a log that starts over syncs the log's header. Making that write
  // here (rewriting a header field with its own value) keeps the fsync out of the frames;
  // it runs right after the commit that asked for the checkpoint, so it rarely meets the
  // next one.
  try {
    connection.Execute("BEGIN IMMEDIATE");
    const std::int64_t version = connection.QueryInt("PRAGMA user_version");
    connection.Execute(("PRAGMA user_version = " + std::to_string(version)).c_str());
    connection.Execute("COMMIT");
  } catch (const SqlError& error) {
    if (!sqlite3_get_autocommit(connection.get()))
      sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    if ((error.code() & 0xff) != SQLITE_BUSY)
      Log::Warning("store: restarting the log of " + file_.string() + " failed: " + error.what());
  }
}

}  // namespace engine
