/*
 * Opens a SQLite file in one of three modes and runs one-off statements on it. The query helpers
 * prepare a statement, step it to its first row and copy out column 0 before the statement is
 * destroyed. A failing result code becomes a SqlError carrying SQLite's message, with the SQL
 * quoted when a statement was being run.
 */
#include "engine/store/SqlConnection.h"

#include <sqlite3.h>

#include "engine/store/SqlError.h"
#include "engine/store/SqlStatement.h"

namespace engine {
namespace {

std::string Describe(sqlite3* database, const char* sql) {
  return std::string(sqlite3_errmsg(database)) + " (in \"" + sql + "\")";
}

void StepToFirstRow(sqlite3* database, SqlStatement& statement, const char* sql) {
  const int code = statement.Step();
  // No row is an error as well, so StampOfFileAlone can detect a missing stamp by catching
  // SqlError.
  if (code == SQLITE_DONE) throw SqlError(SQLITE_ERROR, std::string("no result from ") + sql);
  if (code != SQLITE_ROW) throw SqlError(code, Describe(database, sql));
}

// A URI that opens `file` as immutable: no locks, no log, nothing written.
std::string ImmutableUri(const std::filesystem::path& file) {
  std::string uri = "file:";
  for (const char c : std::filesystem::absolute(file).string()) {
    // Left bare, these would start an escape, the query or a fragment: "/a#1.db" goes in as
    // "/a%231.db".
    if (c == '%' || c == '?' || c == '#')
      uri += c == '%' ? "%25" : c == '?' ? "%3f" : "%23";
    else
      uri += c;
  }
  return uri + "?immutable=1";
}

}  // namespace

SqlConnection::SqlConnection(const std::filesystem::path& file, Mode mode) {
  int code = SQLITE_OK;
  if (mode == Mode::FileAlone) {
    code = sqlite3_open_v2(ImmutableUri(file).c_str(), &database_,
                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
  } else {
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
                      (mode == Mode::OpenOrCreate ? SQLITE_OPEN_CREATE : 0);
    code = sqlite3_open_v2(file.c_str(), &database_, flags, nullptr);
  }
  if (code != SQLITE_OK) {
    // The message is copied before the handle that owns it is closed, and closing is done here
    // because a throwing constructor gets no destructor call.
    SqlError error(code, lastError());
    sqlite3_close_v2(database_);
    throw error;
  }
  // From here on codes carry extra detail above the low byte, so the primary code is code & 0xff.
  sqlite3_extended_result_codes(database_, 1);
}

SqlConnection::~SqlConnection() {
  sqlite3_close_v2(database_);
}

std::string SqlConnection::lastError() const {
  return database_ ? sqlite3_errmsg(database_) : "out of memory";
}

void SqlConnection::Execute(const char* sql) {
  SqlStatement statement(database_, sql);
  const int code = statement.Run();
  if (code != SQLITE_DONE) throw SqlError(code, Describe(database_, sql));
}

std::int64_t SqlConnection::QueryInt(const char* sql) {
  SqlStatement statement(database_, sql);
  StepToFirstRow(database_, statement, sql);
  return statement.ColumnInt(0);
}

std::string SqlConnection::QueryText(const char* sql) {
  SqlStatement statement(database_, sql);
  StepToFirstRow(database_, statement, sql);
  return std::string(statement.ColumnText(0));
}

}  // namespace engine
