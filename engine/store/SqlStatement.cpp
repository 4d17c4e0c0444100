/*
 * Prepares a statement once so it can be bound and run repeatedly. Parameters count from 1,
 * columns from 0. Run suits writes and resets by itself; Step stops on a row for the column
 * readers, whose text views last only until the statement moves on, resets or is finalized.
 */
#include "engine/store/SqlStatement.h"

#include <sqlite3.h>

#include <limits>
#include <string>

#include "engine/store/SqlError.h"

namespace engine {

SqlStatement::SqlStatement(sqlite3* database, const char* sql) {
  const int code =
      sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
  if (code != SQLITE_OK)
    throw SqlError(code, std::string(sqlite3_errmsg(database)) + " (in \"" + sql + "\")");
}

SqlStatement::~SqlStatement() {
  sqlite3_finalize(statement_);
}

void SqlStatement::BindText(int index, std::string_view text) {
  sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void SqlStatement::BindValue(int index, const StoreValue& value) {
  if (const int* number = std::get_if<int>(&value))
    sqlite3_bind_int(statement_, index, *number);
  else if (const float* real = std::get_if<float>(&value))
    sqlite3_bind_double(statement_, index, *real);
  else
    BindText(index, std::get<std::string>(value));
}

int SqlStatement::Run() {
  int code = sqlite3_step(statement_);
  while (code == SQLITE_ROW) code = sqlite3_step(statement_);
  // Makes the statement reusable and drops pointers to text the caller may free after this call.
  Reset();
  return code;
}

int SqlStatement::Step() {
  return sqlite3_step(statement_);
}

void SqlStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

std::int64_t SqlStatement::ColumnInt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string_view SqlStatement::ColumnText(int column) const {
  // Text is fetched before its length because fetching may convert the value to UTF-8, changing
  // the byte count. A NULL column gives an empty view.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  if (!text) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

bool SqlStatement::ColumnValue(int column, StoreValue& value) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_INTEGER: {
      const std::int64_t number = ColumnInt(column);
      // A stored 3000000000 exceeds 2147483647 and is refused rather than wrapped, leaving the
      // caller's value untouched.
      if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
      value = static_cast<int>(number);
      return true;
    }
    case SQLITE_FLOAT:
      // BindValue widens floats to double exactly, so narrowing restores the same finite number.
      value = static_cast<float>(sqlite3_column_double(statement_, column));
      return true;
    case SQLITE_TEXT:
      value = std::string(ColumnText(column));
      return true;
    // NULL and blobs end here.
    default:
      return false;
  }
}

}  // namespace engine
