#include "engine/store/StoreDatabase.h"

#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <random>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/SqlError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kApplicationId = 0x4B565331;  // "KVS1" in the file header
constexpr std::int64_t kSchemaVersion = 1;
// Roughly 4 MB of log at the default page size, where SQLite itself would checkpoint.
constexpr int kCheckpointFrames = 1000;
// A second copy of the game may hold the file for a moment at open.
constexpr int kOpenBusyMilliseconds = 2000;
// In a frame the file is only ever busy while the checkpoint thread restarts the log (one
// fsync, and only when its write meets a frame's); a commit waits that out in short steps
// rather than slip to the next frame. Longer means another process holds the file.
constexpr auto kBusyStep = std::chrono::microseconds(50);
constexpr int kBusySteps = 400;
constexpr const char* kSidecars[] = {"-wal", "-shm"};
// A key no game writes: the store's own random stamp. A write-ahead log carries the pages it
// changed, this key's among them, so a log left by another store shows another stamp than the
// file's.
constexpr const char* kStampSql = "char(1) || 'stamp'";
const std::string kStampKey = "\x01stamp";

std::string Quoted(const fs::path& file) {
  // Appended, not "\"" + ...: GCC 12 at -O3 warns falsely about overlap in that form.
  std::string quoted(1, '"');
  quoted.append(file.string()).push_back('"');
  return quoted;
}

bool Exists(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(file, ignored);
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
  return fs::path(file.string() + suffix);
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path UnusedAsidePath(const fs::path& file) {
  const std::string base = file.string() + ".corrupt-" + Timestamp();
  fs::path candidate = base;
  for (int n = 1; Exists(candidate) || Exists(WithSuffix(candidate, "-wal")); ++n)
    candidate = base + "-" + std::to_string(n);
  return candidate;
}

bool MoveAside(const fs::path& file, const std::string& problem) {
  const fs::path aside = UnusedAsidePath(file);
  std::error_code error;
  fs::rename(file, aside, error);
  // A log left next to a fresh file would be replayed into it, so it goes along.
  for (const char* sidecar : kSidecars) {
    if (!error && Exists(WithSuffix(file, sidecar)))
      fs::rename(WithSuffix(file, sidecar), WithSuffix(aside, sidecar), error);
  }
  if (error) {
    Log::Error("store: " + Quoted(file) + " is not a valid store (" + problem +
               ") and moving it to " + Quoted(aside) + " failed: " + error.message() +
               "; values are kept in memory only");
    return false;
  }
  Log::Warning("store: " + Quoted(file) + " is not a valid store (" + problem + "); moved it to " +
               Quoted(aside) + " and started a fresh store");
  return true;
}

std::unique_ptr<StoreDatabase> Unusable(const fs::path& file, const std::string& problem) {
  Log::Error("store: cannot use " + Quoted(file) + ": " + problem +
             "; values are kept in memory only");
  return nullptr;
}

bool CreateFolder(const fs::path& file) {
  if (!file.has_parent_path()) return true;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (!error) return true;
  Unusable(file, "cannot create its folder: " + error.message());
  return false;
}

std::uint32_t BigEndian(const unsigned char* bytes, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
  return value;
}

// Throws for a file SQLite would open without a word though it cannot be whole: shorter than
// the pages its header counts, or not a whole number of pages (a copy cut short). SQLite would
// read what is left, or nothing, as the progress.
void CheckSize(const fs::path& file) {
  constexpr std::size_t kHeader = 100;
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error || size == 0) return;  // missing or empty: a fresh store
  unsigned char header[kHeader] = {};
  std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(header), kHeader);
  if (size < kHeader)
    throw SqlError(SQLITE_NOTADB, std::to_string(size) + " bytes, shorter than a database header");
  if (std::memcmp(header, "SQLite format 3", 16) != 0) return;  // SQLite says what it is
  const std::uint32_t field = BigEndian(header + 16, 2);
  const std::uint64_t pageSize = field == 1 ? 65536 : field;
  const std::uint64_t pages = BigEndian(header + 28, 4);
  // The header's page count holds while its change counter matches "version valid for".
  const bool counted = BigEndian(header + 24, 4) == BigEndian(header + 92, 4);
  if (pageSize < 512 || size % pageSize != 0 || (counted && size < pages * pageSize))
    throw SqlError(SQLITE_CORRUPT, std::to_string(size) + " bytes, where its header counts " +
                                       std::to_string(pages) + " pages of " +
                                       std::to_string(pageSize) + " bytes");
}

// True for a new, empty file; throws when the file is not a healthy store.
bool CheckFile(SqlConnection& connection) {
  const std::int64_t applicationId = connection.QueryInt("PRAGMA application_id");
  if (applicationId == 0 && connection.QueryInt("SELECT count(*) FROM sqlite_schema") == 0)
    return true;
  if (applicationId != kApplicationId)
    throw SqlError(SQLITE_NOTADB, "a database of another program, application id " +
                                      std::to_string(applicationId));
  const std::int64_t version = connection.QueryInt("PRAGMA user_version");
  if (version != kSchemaVersion)
    throw SqlError(SQLITE_NOTADB, "unknown store version " + std::to_string(version));
  const std::string check = connection.QueryText("PRAGMA quick_check(1)");
  if (check != "ok") throw SqlError(SQLITE_CORRUPT, "damaged: " + check);
  return false;
}

void CreateSchema(SqlConnection& connection) {
  connection.Execute("BEGIN IMMEDIATE");
  connection.Execute(
      "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID");
  connection.Execute(("PRAGMA application_id = " + std::to_string(kApplicationId)).c_str());
  connection.Execute(("PRAGMA user_version = " + std::to_string(kSchemaVersion)).c_str());
  connection.Execute("COMMIT");
}

int WaitBriefly(void*, int attempts) {
  if (attempts >= kBusySteps) return 0;
  std::this_thread::sleep_for(kBusyStep);
  return 1;
}

void SetCheckpointOnClose(SqlConnection& connection, bool enabled) {
  sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

fs::path FolderOf(const fs::path& file) {
  return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

// SQLite needs to write the file and, for its log, the folder. access() also sees a
// read-only mount, which permission bits do not show to root.
bool Writable(const fs::path& file) {
  if (::access(FolderOf(file).c_str(), W_OK) != 0) return false;
  return ::access(file.c_str(), F_OK) != 0 || ::access(file.c_str(), W_OK) == 0;
}

// A private folder for a copy of a store that cannot be opened where it is.
fs::path ScratchFolder() {
  std::error_code error;
  std::string pattern = (fs::temp_directory_path(error) / "store-copy-XXXXXX").string();
  if (error || !::mkdtemp(pattern.data())) return {};
  return pattern;
}

// Copies a store with its log, which holds the latest progress; empty, or what went wrong.
std::string CopyWithLog(const fs::path& file, const fs::path& copy) {
  std::error_code error;
  fs::copy_file(file, copy, error);
  if (!error && Exists(WithSuffix(file, "-wal")))
    fs::copy_file(WithSuffix(file, "-wal"), WithSuffix(copy, "-wal"), error);
  // The copies keep a read-only file's mode, under which SQLite could not replay the log.
  for (const char* suffix : {"", "-wal"})
    if (!error && Exists(WithSuffix(copy, suffix)))
      fs::permissions(WithSuffix(copy, suffix), fs::perms::owner_read | fs::perms::owner_write,
                      error);
  return error ? error.message() : "";
}

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or codepoints past
// U+10FFFF): text the game and its JSON output can take as it is.
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80                   ? 0
                      : lead >= 0xC2 && lead < 0xE0 ? 1
                      : lead >= 0xE0 && lead < 0xF0 ? 2
                      : lead >= 0xF0 && lead < 0xF5 ? 3
                                                    : -1;
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) return false;
    std::uint32_t codepoint = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      codepoint = (codepoint << 6) | (next & 0x3F);
    }
    constexpr std::uint32_t lowest[] = {0, 0x80, 0x800, 0x10000};  // below: an overlong form
    if (codepoint < lowest[extra] || codepoint > 0x10FFFF ||
        (codepoint >= 0xD800 && codepoint <= 0xDFFF))
      return false;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

bool HasLog(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(WithSuffix(file, "-wal"), error);
  return !error && size > 0;
}

// The stamp in the file itself, without its log; empty for a file without one.
std::string StampOfFileAlone(const fs::path& file) {
  try {
    SqlConnection alone(file, SqlConnection::Mode::FileAlone);
    return alone.QueryText(("SELECT value FROM kv WHERE key = " + std::string(kStampSql)).c_str());
  } catch (const SqlError&) {
    return {};
  }
}

std::string NewStamp() {
  std::random_device random;
  char text[17];
  std::snprintf(text, sizeof text, "%08x%08x", random(), random());
  return text;
}

// Sets a foreign log (and its index) aside, kept for whoever wants it, so the file is read
// alone.
void SetLogAside(const fs::path& file) {
  const fs::path aside = WithSuffix(file, "-wal.foreign-" + Timestamp());
  std::error_code error;
  fs::rename(WithSuffix(file, "-wal"), aside, error);
  fs::remove(WithSuffix(file, "-shm"), error);
  Log::Warning("store: " + Quoted(file) +
               ": its write-ahead log belongs to another store and was not replayed; moved it "
               "to " +
               Quoted(aside));
}

}  // namespace

std::unique_ptr<StoreDatabase> StoreDatabase::Open(const fs::path& file, StoreEntries& loaded) {
  std::error_code ignored;
  if (fs::exists(file, ignored) && !fs::is_regular_file(file, ignored))
    return Unusable(file, "it is not a regular file");
  if (!CreateFolder(file)) return nullptr;
  if (Writable(file)) return OpenWritable(file, loaded);
  if (!Exists(file)) return Unusable(file, "its folder is read-only");
  LoadCopy(file, loaded, "is read-only");
  return nullptr;
}

void StoreDatabase::LoadCopy(const fs::path& file, StoreEntries& loaded, const std::string& why) {
  const fs::path scratch = ScratchFolder();
  if (scratch.empty()) {
    Unusable(file, "it " + why + " and there is no scratch folder to read a copy in");
    return;
  }
  const fs::path copy = scratch / "store.db";
  std::string problem = CopyWithLog(file, copy);
  if (problem.empty()) {
    try {
      OpenValid(copy, loaded, Access::PrivateCopy);
    } catch (const SqlError& error) {
      problem = error.what();
    }
  }
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
  if (!problem.empty()) {
    loaded.clear();
    Unusable(file, "it " + why + " and cannot be read: " + problem);
    return;
  }
  Log::Warning("store: " + Quoted(file) + " " + why +
               ": the progress in it is loaded, but progress from now on will not be saved");
}

std::unique_ptr<StoreDatabase> StoreDatabase::OpenWritable(const fs::path& file,
                                                           StoreEntries& loaded) {
  try {
    return OpenValid(file, loaded);
  } catch (const SqlError& error) {
    // A full disk or a failing device: the progress on it may still be read.
    if (!error.invalidFile()) {
      loaded.clear();
      LoadCopy(file, loaded, std::string("cannot be written (") + error.what() + ")");
      return nullptr;
    }
    if (!MoveAside(file, error.what())) return nullptr;
  }
  loaded.clear();
  try {
    return OpenValid(file, loaded);
  } catch (const SqlError& error) {
    return Unusable(file, error.what());
  }
}

std::unique_ptr<StoreDatabase> StoreDatabase::OpenValid(const fs::path& file, StoreEntries& loaded,
                                                        Access access) {
  CheckSize(file);
  const std::string fileStamp = HasLog(file) ? StampOfFileAlone(file) : "";
  SqlConnection connection(file, SqlConnection::Mode::OpenOrCreate);
  // A copy no other process sees keeps its log index in memory: reading it writes nothing,
  // so it can be read on a full disk.
  if (access == Access::PrivateCopy) connection.Execute("PRAGMA locking_mode = EXCLUSIVE");
  // A file that turns out bad must be moved aside exactly as it was found.
  SetCheckpointOnClose(connection, false);
  sqlite3_busy_timeout(connection.get(), kOpenBusyMilliseconds);
  const bool fresh = CheckFile(connection);
  if (connection.QueryText("PRAGMA journal_mode = WAL") != "wal")
    throw SqlError(SQLITE_ERROR, "cannot switch to write-ahead logging");
  // In WAL mode a committed transaction survives a killed process; only a power cut may
  // drop the last few, which the game can live with.
  connection.Execute("PRAGMA synchronous = NORMAL");
  if (fresh) CreateSchema(connection);

  std::unique_ptr<StoreDatabase> database;
  try {
    database.reset(new StoreDatabase(file, std::move(connection)));
  } catch (const SqlError& error) {
    if ((error.code() & 0xff) != SQLITE_ERROR) throw;
    throw SqlError(SQLITE_NOTADB, std::string("unexpected tables: ") + error.what());
  }
  database->Load(loaded);
  if (!fileStamp.empty() && database->stamp_ != fileStamp) {
    // Closed as found: the file has taken nothing from the log.
    database.reset();
    SetLogAside(file);
    loaded.clear();
    return OpenValid(file, loaded, access);
  }
  sqlite3_busy_handler(database->connection_.get(), &WaitBriefly, nullptr);
  SetCheckpointOnClose(database->connection_, true);
  if (database->stamp_.empty() && access == Access::Shared) database->WriteStamp();
  return database;
}

StoreDatabase::StoreDatabase(const fs::path& file, SqlConnection connection)
    : file_(file),
      log_(WithSuffix(file, "-wal")),
      connection_(std::move(connection)),
      begin_(connection_.get(), "BEGIN IMMEDIATE"),
      commit_(connection_.get(), "COMMIT"),
      rollback_(connection_.get(), "ROLLBACK"),
      put_(connection_.get(), "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)"),
      erase_(connection_.get(), "DELETE FROM kv WHERE key = ?1"),
      eraseAll_(connection_.get(),
                ("DELETE FROM kv WHERE key <> " + std::string(kStampSql)).c_str()),
      checkpointer_(file) {
  // Replaces SQLite's own checkpoint, which would run inside a commit on the frame thread.
  sqlite3_wal_hook(connection_.get(), &StoreDatabase::OnWalCommit, this);
}

int StoreDatabase::OnWalCommit(void* self, sqlite3*, const char*, int frames) {
  if (frames >= kCheckpointFrames) static_cast<StoreDatabase*>(self)->RequestCheckpoint();
  return SQLITE_OK;
}

bool StoreDatabase::Lost() const {
  std::error_code ignored;
  return !fs::exists(log_, ignored) || !fs::exists(file_, ignored);
}

std::unique_ptr<StoreDatabase> StoreDatabase::Reopen(std::unique_ptr<StoreDatabase> lost) {
  const fs::path file = lost->file_;
  Log::Warning("store: " + Quoted(file) +
               " or its write-ahead log was deleted while the game ran; writing every value "
               "again");
  lost.reset();
  // A log left without its file would be replayed into the fresh one.
  std::error_code ignored;
  if (!Exists(file))
    for (const char* sidecar : kSidecars) fs::remove(WithSuffix(file, sidecar), ignored);
  StoreEntries onDisk;
  return Open(file, onDisk);
}

void StoreDatabase::Load(StoreEntries& loaded) {
  SqlStatement select(connection_.get(), "SELECT key, value FROM kv");
  int code = select.Step();
  for (; code == SQLITE_ROW; code = select.Step()) {
    StoreValue value;
    const std::string_view key = select.ColumnText(0);
    if (key == kStampKey) {
      stamp_ = select.ColumnText(1);
      continue;
    }
    const char* problem = nullptr;
    if (!IsUtf8(key))
      problem = "a key that is not UTF-8 text";
    else if (!select.ColumnValue(1, value))
      problem = "not an int, float or string";
    else if (const auto* text = std::get_if<std::string>(&value); text && !IsUtf8(*text))
      problem = "text that is not UTF-8";
    if (!problem) {
      loaded.emplace_back(key, std::move(value));
      continue;
    }
    // Shown escaped: the key itself may be what is broken.
    Log::Warning("store: " + Quoted(file_) + ": the value of key " +
                 nlohmann::json(std::string(key))
                     .dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) +
                 " is " + problem + "; ignored");
  }
  if (code != SQLITE_DONE) throw SqlError(code, connection_.lastError());
}

void StoreDatabase::WriteStamp() {
  const std::string stamp = NewStamp();
  Begin();
  Put(kStampKey, stamp);
  if (!Commit()) return;
  stamp_ = stamp;
  // Into the file itself, where a log from elsewhere cannot reach it.
  // Best effort: a busy file keeps it in the log, which holds it just as well for now.
  sqlite3_wal_checkpoint_v2(connection_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                            nullptr);
}

void StoreDatabase::Begin() {
  failed_ = false;
  Check(begin_.Run(), "begin");
}

void StoreDatabase::Put(std::string_view key, const StoreValue& value) {
  if (failed_) return;
  put_.BindText(1, key);
  put_.BindValue(2, value);
  Check(put_.Run(), "write");
}

void StoreDatabase::Erase(std::string_view key) {
  if (failed_) return;
  erase_.BindText(1, key);
  Check(erase_.Run(), "delete");
}

void StoreDatabase::EraseAll() {
  if (!failed_) Check(eraseAll_.Run(), "delete all");
}

bool StoreDatabase::Commit() {
  if (!failed_) Check(commit_.Run(), "commit");
  if (failed_) {
    if (!sqlite3_get_autocommit(connection_.get())) rollback_.Run();
    ReportFailure();
    return false;
  }
  if (failing_) {
    failing_ = false;
    Log::Info("store: writing " + Quoted(file_) + " works again");
  }
  return true;
}

void StoreDatabase::Check(int code, const char* step) {
  if (failed_ || code == SQLITE_DONE) return;
  failed_ = true;
  error_ = std::string(step) + ": " + connection_.lastError();
}

void StoreDatabase::ReportFailure() {
  if (failing_) return;
  failing_ = true;
  Log::Error("store: writing " + Quoted(file_) + " failed (" + error_ +
             "); the values stay in memory and the write is retried");
}

}  // namespace engine
