#pragma once

#include <cstdint>
#include <string_view>

#include "engine/store/StoreValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement. Keys and values only ever reach SQLite as bound parameters.
class SqlStatement {
 public:
  // Throws SqlError when the SQL does not fit the database.
  SqlStatement(sqlite3* database, const char* sql);
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  // Text is bound without a copy: it must outlive the next Run/Step.
  void BindText(int index, std::string_view text);
  void BindValue(int index, const StoreValue& value);

  // Runs to the end and resets; returns the SQLite result code of the last step.
  int Run();
  // One step of a query (SQLITE_ROW while there are rows).
  int Step();
  void Reset();

  std::int64_t ColumnInt(int column) const;
  std::string_view ColumnText(int column) const;
  // The stored value of a column, or nothing for types the store does not hold.
  bool ColumnValue(int column, StoreValue& value) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
