#include "engine/core/ParseNumber.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace engine {

namespace {

// Parses into a stack copy (strto* needs a terminated string), the heap only for long text.
template <class Number, class Convert>
std::errc ParseWithC(std::string_view text, Number& value, Convert convert) {
  // strto* also takes leading space, a plus sign and hexadecimal, which from_chars refuses.
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) ||
      text.front() == '+' || text.find_first_of("xX") != std::string_view::npos)
    return std::errc::invalid_argument;
  char small[64];
  std::string large;
  char* copy = small;
  if (text.size() < sizeof small) {
    std::memcpy(small, text.data(), text.size());
    small[text.size()] = '\0';
  } else {
    large.assign(text);
    copy = large.data();
  }
  char* stop = nullptr;
  errno = 0;
  const Number parsed = convert(copy, &stop);
  if (stop != copy + text.size()) return std::errc::invalid_argument;
  // A tiny number kept as a subnormal one is read, as from_chars reads it.
  if (errno == ERANGE && (parsed == 0 || std::isinf(parsed))) return std::errc::result_out_of_range;
  value = parsed;
  return std::errc();
}

}  // namespace

std::errc ParseFloatingNumber(std::string_view text, float& value) {
  return ParseWithC(text, value, [](const char* s, char** stop) { return std::strtof(s, stop); });
}

std::errc ParseFloatingNumber(std::string_view text, double& value) {
  return ParseWithC(text, value, [](const char* s, char** stop) { return std::strtod(s, stop); });
}

std::string_view FormatFloatingNumber(float value, char (&text)[32]) {
  int length = 0;
  for (int digits = 1; digits <= 9; ++digits) {  // 9 significant digits always read back
    length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return {text, static_cast<std::size_t>(length)};
}

}  // namespace engine
