/*
 * Puts a KeyValueStore through kills, full disks, deleted files, denied permissions and damaged
 * data, then opens the same path again to see which values came through. A scenario that must die,
 * or change limits or users, runs in a forked child, so the test process keeps its own state. The
 * child hands back just an exit code: a small number tells which check failed, while 0 or minus
 * SIGKILL means that it reached its planned end. Log lines are checked like values, so a
 * LogCapture is set up before the store whose messages matter is opened.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "engine/store/KeyValueStore.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::Log;
using store_test::LogCapture;
using store_test::ReadBytes;
using store_test::RunInChild;
using store_test::WriteBytes;

// More frames than it takes for a background checkpoint to start.
constexpr int kFrames = 1500;
// Notes are written in turn under this many keys, so the last seven frames hold the surviving
// values: frames 1494 to 1500 end up in note3 to note6 and then note0 to note2.
constexpr int kNotes = 7;

std::string Note(int frame) {
  return "frame " + std::to_string(frame);
}

class StoreCrash : public store_test::TempFolderTest {};

TEST_F(StoreCrash, KilledRightAfterAFlushKeepsEveryFlushedWrite) {
  const int result = RunInChild([&] {
    auto store = KeyValueStore::Open(StoreFile());
    // An empty path means that the store has no file behind it, and nothing below would test the
    // disk.
    if (store->file().empty()) return 1;
    for (int frame = 1; frame <= kFrames; ++frame) {
      store->SetInt("frame", frame);
      store->SetFloat("speed", frame * 0.5f);
      store->SetString("note" + std::to_string(frame % kNotes), Note(frame));
      // The key is flushed in frame 1499 and removed in frame 1500, so the removal itself has to
      // survive the kill, not just the writes.
      if (frame == kFrames - 1) store->SetInt("deleted", 1);
      if (frame == kFrames) store->DeleteKey("deleted");
      store->Flush();
    }
    store->SetInt("unflushed", 1);
    // SIGKILL cannot be caught, so neither the store's destructor nor an exit handler gets a
    // chance to save.
    kill(getpid(), SIGKILL);
    return 2;
  });
  ASSERT_EQ(result, -SIGKILL);
  // SQLite deletes the log when the last connection closes cleanly, so finding it here shows that
  // the child ended without closing.
  ASSERT_TRUE(fs::exists(StoreFile().string() + "-wal")) << "the last frames should sit in the log";

  LogCapture log;
  auto store = KeyValueStore::Open(StoreFile());
  // Recovering from the log is normal work and must not produce a message.
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(store->GetInt("frame"), kFrames);
  EXPECT_EQ(store->GetFloat("speed"), kFrames * 0.5f);
  // Older notes were overwritten seven frames later, so just the last round can be compared.
  for (int frame = kFrames - kNotes + 1; frame <= kFrames; ++frame)
    EXPECT_EQ(store->GetString("note" + std::to_string(frame % kNotes)), Note(frame));
  EXPECT_FALSE(store->HasKey("deleted"));
  EXPECT_FALSE(store->HasKey("unflushed"));
}

class StoreWriteFailure : public store_test::TempFolderTest {};

TEST_F(StoreWriteFailure, AFullDiskIsLoggedValuesStayAndTheWriteIsRetried) {
  // 1 MiB is sixteen times the 64 KiB limit set below, so this value cannot fit.
  const std::string big(1 << 20, 'x');
  const int result = RunInChild([&] {
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    LogCapture log;
    auto store = KeyValueStore::Open(StoreFile());
    store->SetInt("small", 1);
    store->Flush();

    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Just the soft limit is lowered, so the process may raise it back later without privileges.
    const rlimit unlimited = limit;
    limit.rlim_cur = 64 * 1024;  // a disk that is about full
    setrlimit(RLIMIT_FSIZE, &limit);
    store->SetString("big", big);
    store->SetInt("small", 2);
    store->Flush();
    // The second flush meets the same full disk and must neither add a log line nor drop the
    // values.
    store->Flush();
    if (!log.Has(Log::Level::Error, StoreFile().string())) return 1;
    if (log.lines.size() != 1) return 2;  // one report, not one per frame
    if (store->GetString("big") != big || store->GetInt("small") != 2) return 3;
    const std::vector<std::string> unsaved = {"big", "small"};
    if (!store->notSaving() || store->UnsavedKeys() != unsaved) return 5;

    setrlimit(RLIMIT_FSIZE, &unlimited);
    // No value is set after the limit is lifted, so this flush has to write the two kept keys by
    // itself.
    store->Flush();
    if (!log.Has(Log::Level::Info, "works again")) return 4;
    if (store->notSaving() || !store->UnsavedKeys().empty()) return 6;
    return 0;
  });
  ASSERT_EQ(result, 0);
  auto store = KeyValueStore::Open(StoreFile());
  EXPECT_EQ(store->GetString("big"), big);
  EXPECT_EQ(store->GetInt("small"), 2);
}

// Progress a killed game left in the write-ahead log, not yet in the file itself.
void LeaveInLog(const fs::path& file, const std::function<void(KeyValueStore&)>& fill) {
  // The kill comes after Flush and before the destructor, so the data is committed but no clean
  // close folds the log into the file. The child's result is dropped, so a failure in `fill` shows
  // up just in the caller's later checks.
  RunInChild([&] {
    auto store = KeyValueStore::Open(file);
    fill(*store);
    store->Flush();
    kill(getpid(), SIGKILL);
    return 0;
  });
}

TEST_F(StoreWriteFailure, AFullDiskAtStartStillLoadsTheProgressAndSaysItIsNotSaved) {
  // The temporary store is destroyed at the end of this statement, which saves the level and
  // releases the file before the child starts.
  KeyValueStore::Open(StoreFile())->SetInt("level", 7);
  const int result = RunInChild([&] {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Room for a copy of the small store, none for the log index SQLite makes beside it.
    limit.rlim_cur = 16 * 1024;
    setrlimit(RLIMIT_FSIZE, &limit);
    LogCapture log;
    auto store = KeyValueStore::Open(StoreFile());
    if (store->GetInt("level") != 7) return 1;
    if (!log.Has(Log::Level::Warning, "progress from now on will not be saved")) return 2;
    if (!store->notSaving()) return 3;
    store->SetInt("level", 8);
    store->Flush();
    // The new level lives in memory alone and has to be listed as unsaved.
    if (store->UnsavedKeys() != std::vector<std::string>{"level"}) return 4;
    return 0;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(KeyValueStore::Open(StoreFile())->GetInt("level"), 7);
}

class StoreLostFile : public store_test::TempFolderTest {};

TEST_F(StoreLostFile, AFileOrLogDeletedWhileRunningIsNoticedAndEveryValueWrittenAgain) {
  for (const char* deleted : {"-wal", "", "-shm"}) {
    // Each round starts without a store, so no value from the round before can make the checks
    // pass.
    fs::remove_all(StoreFile().parent_path());
    const int result = RunInChild([&] {
      LogCapture log;
      auto store = KeyValueStore::Open(StoreFile());
      store->SetInt("before", 1);
      store->SetString("name", "Ada");
      store->Save();  // a checkpoint: "before" may sit in the file or in the log
      store->SetInt("logged", 3);
      store->Flush();
      // Removing the name does not close the file: on POSIX a process can go on writing through
      // its open descriptor to data that no path reaches any more, and gets no error.
      fs::remove(StoreFile().string() + deleted);
      store->SetInt("after", 2);
      store->Flush();
      const bool noticed = log.Has(Log::Level::Warning, "was deleted while the game ran");
      // The -shm file is an index that SQLite can rebuild from the log, so losing it must not be
      // reported. For the log and the file itself the warning is required.
      if (noticed != (std::string(deleted) != "-shm")) return 1;
      // Dying here rules out a last save on closing, so the flush above must already have written
      // the values again.
      kill(getpid(), SIGKILL);
      return 2;
    });
    ASSERT_EQ(result, -SIGKILL) << deleted;
    auto store = KeyValueStore::Open(StoreFile());
    EXPECT_EQ(store->GetInt("before"), 1) << deleted;
    EXPECT_EQ(store->GetString("name"), "Ada") << deleted;
    EXPECT_EQ(store->GetInt("logged"), 3) << deleted;
    EXPECT_EQ(store->GetInt("after"), 2) << deleted;
  }
}

// Frames with nothing to write look for a deleted file only a few times a second; a write looks
// first, every time. Either way the values are written again.
TEST_F(StoreLostFile, IdleFlushesNoticeADeletedFileWithinAFewFrames) {
  LogCapture log;
  auto store = KeyValueStore::Open(StoreFile());
  store->SetInt("kept", 7);
  store->Flush();
  store->Flush();  // nothing to write: this one need not look
  fs::remove(StoreFile());
  int flushes = 0;
  // At least 5 ms per try gives the store a second or more to look. Reaching 200 counts as not
  // noticed.
  for (; flushes < 200 && !log.Has(Log::Level::Warning, "was deleted while the game ran");
       ++flushes) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    store->Flush();
  }
  EXPECT_LT(flushes, 200);
  EXPECT_TRUE(fs::exists(StoreFile()));
  store.reset();
  EXPECT_EQ(KeyValueStore::Open(StoreFile())->GetInt("kept"), 7);
}

class StoreReadOnly : public store_test::TempFolderTest {};

// Run as another user when the tests run as root, who may write anything.
int AsUnprivileged(const std::function<int()>& body) {
  return RunInChild([&] {
    // The group goes first, because after setuid the process may no longer change it. 90 stands
    // apart from the codes of the body below and from the 100 that RunInChild gives for an
    // exception.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 90;
    return body();
  });
}

TEST_F(StoreReadOnly, ProgressOnDiskIsLoadedAndThePlayerToldOnceThatNothingIsSaved) {
  struct Case {
    const char* what;
    fs::perms file;
    fs::perms folder;
  };
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms all = fs::perms::all;
  // On a folder the execute bit allows reaching the files inside. Without the write bit none can
  // be created or removed there, SQLite's companion files included.
  const fs::perms enter = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const Case cases[] = {
      {"read-only file", readOnly, all},
      {"read-only folder", fs::perms::owner_all | readOnly, readOnly | enter},
  };
  // The other user has to pass through the test's folder to reach the store.
  fs::permissions(folder, all);
  for (const Case& c : cases) {
    fs::remove_all(StoreFile().parent_path());
    // Leaves the values in the log, so loading them without write access means reading the log as
    // well as the file.
    LeaveInLog(StoreFile(), [](KeyValueStore& store) {
      store.SetInt("level", 5);
      store.SetString("name", "Ada");
    });
    const std::string before = ReadBytes(StoreFile());
    // All three files must exist here, since this overload of permissions throws on a path that is
    // not there. In the folder case the files stay writable, so the folder alone stands in the
    // way.
    for (const char* suffix : {"", "-wal", "-shm"})
      fs::permissions(StoreFile().string() + suffix, c.file == readOnly ? readOnly : all);
    fs::permissions(StoreFile().parent_path(), c.folder);

    const int result = AsUnprivileged([&] {
      LogCapture log;
      auto store = KeyValueStore::Open(StoreFile());
      if (store->GetInt("level") != 5 || store->GetString("name") != "Ada") return 1;
      if (log.lines.size() != 1 || !log.Has(Log::Level::Warning, "is read-only: the progress"))
        return 2;
      if (!store->notSaving()) return 3;
      store->SetInt("level", 6);
      store->Flush();
      store->Flush();
      // "name" was loaded and not changed, so it does not count as unsaved.
      const std::vector<std::string> unsaved = {"level"};
      if (store->UnsavedKeys() != unsaved || log.lines.size() != 1) return 4;
      return 0;
    });
    EXPECT_EQ(result, 0) << c.what;
    // Gives write access back so that remove_all can clear the folder, in the next round or in the
    // fixture's destructor.
    fs::permissions(StoreFile().parent_path(), all);
    EXPECT_TRUE(ReadBytes(StoreFile()) == before) << c.what << ": the file was changed";
  }
}

// A file of another program, made with SQLite itself.
std::string ForeignDatabase(const fs::path& scratch) {
  // The bytes are valid SQLite but hold no `kv` table, so they are sound and still not a store.
  sqlite3* database = nullptr;
  sqlite3_open(scratch.c_str(), &database);
  sqlite3_exec(database, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr,
               nullptr);
  sqlite3_close(database);
  return ReadBytes(scratch);
}

// A real store with one page in the middle overwritten.
std::string DamagedStore(const fs::path& scratch) {
  {
    auto store = KeyValueStore::Open(scratch);
    for (int i = 0; i < 300; ++i)
      store->SetString("key" + std::to_string(i), std::string(100, 'v'));
  }
  std::string bytes = ReadBytes(scratch);
  // Overwrites bytes 8192 to 12287, the third page at 4096 bytes a page. The 300 values of 100
  // bytes take at least 30,000 bytes, so the range lies inside the file, and its header stays
  // intact.
  bytes.replace(2 * 4096, 4096, std::string(4096, '\xff'));
  return bytes;
}

// A real store of a few pages, cut short by `missing` bytes as a copy that stopped early is.
std::string CutStore(const fs::path& scratch, std::size_t missing) {
  // Several cuts use the same scratch path, so the previous store is removed first.
  fs::remove(scratch);
  {
    auto store = KeyValueStore::Open(scratch);
    for (int i = 0; i < 300; ++i)
      store->SetString("key" + std::to_string(i), std::string(100, 'v'));
  }
  const std::string bytes = ReadBytes(scratch);
  // `missing` may be 0 for a whole store but must not exceed the size: the unsigned subtraction
  // would wrap and nothing would be cut.
  return bytes.substr(0, bytes.size() - missing);
}

std::string RandomBytes(std::size_t size) {
  // A fixed seed gives the same bytes in every run. A shorter result is the beginning of a longer
  // one: 5000 bytes equal the first 5000 of 8192.
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

class StoreCorruptFile : public store_test::TempFolderTest {
 protected:
  // Finds the stores moved aside, leaving out their -wal and -shm companions so that one bad store
  // counts once. The folder must exist, or the iterator throws, and the order of the result is
  // unspecified.
  std::vector<fs::path> AsideFiles() const {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(StoreFile().parent_path()))
      if (entry.path().filename().string().starts_with("store.db.corrupt-") &&
          !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm"))
        found.push_back(entry.path());
    return found;
  }
};

TEST_F(StoreCorruptFile, IsMovedAsideUntouchedAndAFreshStoreStarts) {
  // The map runs through the cases in the order of their names, not as listed. The scratch files
  // lie outside the store's own folder, so they are not counted as moved aside. The length 16
  // keeps the zero byte that ends SQLite's header text, and 60 bytes fall short of its 100-byte
  // header.
  const std::map<std::string, std::string> cases = {
      {"garbage", RandomBytes(10000)},
      {"sqlite header then garbage", std::string("SQLite format 3\0", 16) + RandomBytes(5000)},
      {"another program's database", ForeignDatabase(folder / "foreign.db")},
      {"damaged store", DamagedStore(folder / "damaged.db")},
      {"a store one byte short", CutStore(folder / "cut.db", 1)},
      {"a store a page short", CutStore(folder / "cut.db", 4096)},
      {"a store cut inside its header", CutStore(folder / "cut.db", 0).substr(0, 60)},
  };
  // Grows by one per round, since earlier files stay: in the third round three must be found.
  std::map<fs::path, std::string> expectedAside;
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    WriteBytes(StoreFile(), bytes);
    LogCapture log;
    {
      auto store = KeyValueStore::Open(StoreFile());
      ASSERT_EQ(store->file(), StoreFile());
      // The damaged store was filled with "key1" among others, so seeing it would mean that part
      // of a bad file was loaded.
      EXPECT_FALSE(store->HasKey("key1"));
      store->SetInt("fresh", 1);
    }
    std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), expectedAside.size() + 1) << "every bad file is kept";
    // The size check guarantees a file that earlier rounds did not record, so the iterator may be
    // dereferenced.
    const fs::path moved = *std::find_if(aside.begin(), aside.end(), [&](const fs::path& file) {
      return !expectedAside.contains(file);
    });
    expectedAside[moved] = bytes;
    // Earlier files are compared again, because a later move that reused a name would overwrite
    // one.
    for (const auto& [file, kept] : expectedAside) EXPECT_EQ(ReadBytes(file), kept) << file;

    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, Log::Level::Warning);
    EXPECT_NE(log.lines[0].text.find(StoreFile().string()), std::string::npos);
    EXPECT_NE(log.lines[0].text.find(moved.string()), std::string::npos) << log.lines[0].text;

    auto reopened = KeyValueStore::Open(StoreFile());
    EXPECT_EQ(reopened->GetInt("fresh"), 1);
    // Still the one line from the first opening: the fresh store has to open without complaint.
    EXPECT_EQ(log.lines.size(), 1u);
  }
}

TEST_F(StoreCorruptFile, TextThatIsNotUtf8IsLeftOutWithAWarningAndTheRestLoads) {
  KeyValueStore::Open(StoreFile())->SetInt("level", 4);
  sqlite3* database = nullptr;
  // Goes through SQLite directly, which stores bound text without checking its encoding.
  sqlite3_open(StoreFile().c_str(), &database);
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"name", "Ada\xff\xfe"},
                                   {"surrogate", "\xed\xa0\x80"},
                                   {"overlong", "\xc0\xaf"},
                                   {"bad\xffkey", "fine"},
                                   {"accented", "Zo\xc3\xab \xf0\x9f\x8f\x80"}}) {
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database, "INSERT INTO kv VALUES (?1, ?2)", -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
  }
  sqlite3_close(database);

  LogCapture log;
  auto store = KeyValueStore::Open(StoreFile());
  EXPECT_EQ(store->GetInt("level"), 4);
  EXPECT_EQ(store->GetString("accented"), "Zo\xc3\xab \xf0\x9f\x8f\x80");
  for (const char* key : {"name", "surrogate", "overlong"}) {
    EXPECT_FALSE(store->HasKey(key)) << key;
    EXPECT_TRUE(log.Has(Log::Level::Warning,
                        std::string("key \"") + key + "\" is text that is not UTF-8; ignored"))
        << key;
  }
  EXPECT_TRUE(log.Has(Log::Level::Warning, "a key that is not UTF-8 text")) << log.lines.size();
  // What remains is "level" and "accented"; the three bad values and the bad key are left out.
  EXPECT_EQ(store->Entries().size(), 2u);
}

TEST_F(StoreCorruptFile, ALogLeftByAnotherStoreIsSetAsideAndTheFileReadAlone) {
  KeyValueStore::Open(StoreFile())->SetInt("level", 18);
  const fs::path other = folder / "other" / "store.db";
  LeaveInLog(other, [](KeyValueStore& store) { store.SetInt("level", 79); });
  // Puts an intact log next to a file it does not belong to. Replaying it would turn 18 into 79.
  fs::copy_file(other.string() + "-wal", StoreFile().string() + "-wal");
  LogCapture log;
  {
    auto store = KeyValueStore::Open(StoreFile());
    EXPECT_EQ(store->GetInt("level"), 18) << "the other store's log was replayed";
    EXPECT_TRUE(log.Has(Log::Level::Warning, "its write-ahead log belongs to another store"));
    EXPECT_EQ(store->Entries().size(), 1u) << "the stamp is no key of the game's";
    store->SetInt("level", 19);
  }
  // AsideFiles looks for another prefix, so the foreign log needs a search of its own.
  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(StoreFile().parent_path()))
    if (entry.path().filename().string().starts_with("store.db-wal.foreign-"))
      aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), ReadBytes(other.string() + "-wal")) << "kept as it was";
  EXPECT_EQ(KeyValueStore::Open(StoreFile())->GetInt("level"), 19);

  // Its own log, left by a killed copy, is replayed as ever.
  LeaveInLog(StoreFile(), [](KeyValueStore& store) { store.SetInt("level", 20); });
  // Takes the sink over from `log`, which is still alive. Being destroyed first, it hands the sink
  // back in the right order.
  LogCapture quiet;
  EXPECT_EQ(KeyValueStore::Open(StoreFile())->GetInt("level"), 20);
  EXPECT_TRUE(quiet.lines.empty());
}

TEST_F(StoreCorruptFile, ItsLogGoesAsideWithIt) {
  const std::string logBytes = RandomBytes(5000);
  WriteBytes(StoreFile(), RandomBytes(8192));
  WriteBytes(StoreFile().string() + "-wal", logBytes);
  LogCapture capture;
  auto store = KeyValueStore::Open(StoreFile());
  const std::vector<fs::path> aside = AsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  // The log takes the new name of its store plus -wal, so SQLite would still see the two as a
  // pair.
  EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), logBytes);
  store->SetInt("fresh", 1);
  store->Flush();
  // The first store is still open, so this reads what Flush committed and not what closing would
  // save.
  EXPECT_EQ(KeyValueStore::Open(StoreFile())->GetInt("fresh"), 1);
}

TEST_F(StoreCorruptFile, AnUnusablePathKeepsValuesInMemoryAndMovesNothing) {
  fs::create_directories(StoreFile());  // a folder where the file should be
  LogCapture log;
  auto store = KeyValueStore::Open(StoreFile());
  // An empty path is how the store shows that it works in memory alone.
  EXPECT_TRUE(store->file().empty());
  EXPECT_TRUE(log.Has(Log::Level::Error, StoreFile().string()));
  store->SetInt("coins", 3);
  store->Flush();
  EXPECT_EQ(store->GetInt("coins"), 3);
  EXPECT_TRUE(fs::is_directory(StoreFile()));
  EXPECT_TRUE(AsideFiles().empty());
}

}  // namespace
