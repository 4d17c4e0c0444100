/*
 * Classifies errors by the low byte alone, so extended code 267 counts as SQLITE_CORRUPT, 11.
 */
#include "engine/store/SqlError.h"

#include <sqlite3.h>

namespace engine {

bool SqlError::invalidFile() const {
  const int primary = code_ & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

}  // namespace engine
