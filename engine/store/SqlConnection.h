#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

struct sqlite3;

namespace engine {

// Owns one SQLite connection. The helpers throw SqlError; they are for open time only.
class SqlConnection {
 public:
  // FileAlone reads the database file as it is on disk, without its write-ahead log.
  enum class Mode { OpenOrCreate, OpenExisting, FileAlone };

  SqlConnection(const std::filesystem::path& file, Mode mode);
  ~SqlConnection();
  SqlConnection(SqlConnection&& other) noexcept
      : database_(std::exchange(other.database_, nullptr)) {}
  SqlConnection& operator=(SqlConnection&&) = delete;

  sqlite3* get() const { return database_; }
  std::string lastError() const;

  void Execute(const char* sql);
  // The first column of the first row.
  std::int64_t QueryInt(const char* sql);
  std::string QueryText(const char* sql);

 private:
  sqlite3* database_ = nullptr;
};

}  // namespace engine
