#include "app/StateHash.h"

#include "app/StateDump.h"

#include <cstdint>
#include <cstdio>

namespace app {
namespace {

// The time the window host counts in real seconds; headless it follows the frames, but a
// fingerprint should not depend on which of the two ran.
constexpr const char* kWallClockFields[] = {"realTime"};

std::uint64_t Fnv1a(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

}  // namespace

std::string StateHash::Of(nlohmann::json dump) {
  for (const char* field : kWallClockFields) dump.erase(field);
  char text[17];
  std::snprintf(text, sizeof text, "%016llx",
                static_cast<unsigned long long>(Fnv1a(StateDump::Text(dump))));
  return text;
}

}  // namespace app
