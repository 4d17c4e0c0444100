#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/SqlConnection.h"
#include "engine/store/SqlStatement.h"
#include "engine/store/StoreValue.h"
#include "engine/store/WalCheckpointer.h"

namespace engine {

// The SQLite file behind a key-value store: checks and loads it at open, then writes
// batches of changes, each as one transaction. Failures at run time are logged and leave
// the file as it was.
class StoreDatabase {
 public:
  // Null (with a logged error) when the file cannot be written: a read-only file or folder,
  // or one that fails at open (a full disk), still fills `loaded` from a copy; anything else
  // that cannot be used at all leaves it empty. A file that is not a valid store is moved aside and
  // a fresh one started.
  static std::unique_ptr<StoreDatabase> Open(const std::filesystem::path& file,
                                             StoreEntries& loaded);

  const std::filesystem::path& file() const { return file_; }

  // A batch: Begin, any number of changes, then Commit, which is false when nothing was
  // written. The first error is logged once until a commit works again.
  void Begin();
  void Put(std::string_view key, const StoreValue& value);
  void Erase(std::string_view key);
  void EraseAll();
  bool Commit();

  void RequestCheckpoint() { checkpointer_.Request(); }
  // The last commit failed, and none has worked since.
  bool failing() const { return failing_; }
  // The file or its write-ahead log was deleted under the open connection, so what they
  // hold would be lost with the process.
  bool Lost() const;
  // Closes a lost database, which copies what the deleted log still holds into the file, and
  // opens the file afresh (null, logged, when that fails). Every value has to be written again.
  static std::unique_ptr<StoreDatabase> Reopen(std::unique_ptr<StoreDatabase> lost);

 private:
  StoreDatabase(const std::filesystem::path& file, SqlConnection connection);
  enum class Access { Shared, PrivateCopy };
  static std::unique_ptr<StoreDatabase> OpenValid(const std::filesystem::path& file,
                                                  StoreEntries& loaded,
                                                  Access access = Access::Shared);
  static std::unique_ptr<StoreDatabase> OpenWritable(const std::filesystem::path& file,
                                                     StoreEntries& loaded);
  // Reads a store that cannot be opened where it is (`why`: "is read-only") through a copy in
  // a scratch folder.
  static void LoadCopy(const std::filesystem::path& file, StoreEntries& loaded,
                       const std::string& why);
  static int OnWalCommit(void* self, sqlite3*, const char*, int frames);
  void Load(StoreEntries& loaded);
  // Gives a store without a stamp (new, or older than stamps) one, in the file itself.
  void WriteStamp();
  void Check(int code, const char* step);
  void ReportFailure();

  std::filesystem::path file_;
  std::filesystem::path log_;
  SqlConnection connection_;
  SqlStatement begin_;
  SqlStatement commit_;
  SqlStatement rollback_;
  SqlStatement put_;
  SqlStatement erase_;
  SqlStatement eraseAll_;
  WalCheckpointer checkpointer_;
  bool failed_ = false;
  bool failing_ = false;
  std::string error_;
  std::string stamp_;  // the store's own, from the file and its log as SQLite reads them
};

}  // namespace engine
