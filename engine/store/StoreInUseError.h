#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Another process has the store file open: two writers would silently undo each other.
class StoreInUseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
