#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace engine {

class SqlConnection;

// Copies the write-ahead log back into the database file, and starts the log over, on a
// thread and connection of its own, so the fsyncs this needs never land inside a frame. The
// thread starts on the first request; without threads each request checkpoints at once.
class WalCheckpointer {
 public:
  explicit WalCheckpointer(std::filesystem::path file) : file_(std::move(file)) {}
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

  // Does not wait for the checkpoint; requests made while one runs fold into one.
  void Request();

 private:
  // One checkpoint, or (on the thread) one per request until stopping.
  void Run(bool untilStopped);
  bool WaitForRequest();
  void Checkpoint(SqlConnection& connection);
  void StartLogOver(SqlConnection& connection);

  std::filesystem::path file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
