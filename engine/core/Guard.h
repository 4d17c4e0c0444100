#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

class Component;

// The boundary around every callback the engine makes: an exception is logged with the
// object, the callback and its message, and the frame goes on.
class Guard {
 public:
  template <class F>
  static void Run(const Component* owner, std::string_view callback, F&& body) {
    try {
      body();
    } catch (const std::exception& error) {
      Report(owner, callback, error.what());
    } catch (...) {
      Report(owner, callback, "unknown exception");
    }
  }
  static void Report(const Component* owner, std::string_view callback, std::string_view message);
};

}  // namespace engine
