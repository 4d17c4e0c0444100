#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A failed SQLite call at open time, with its result code and a readable message.
class SqlError : public std::runtime_error {
 public:
  SqlError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  int code() const { return code_; }
  // The file is damaged or is not a store at all (as opposed to busy, missing rights, ...).
  bool invalidFile() const;

 private:
  int code_;
};

}  // namespace engine
