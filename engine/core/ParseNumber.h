#pragma once

#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

// The floating-point half of ParseNumber for standard libraries without a floating-point
// std::from_chars (libc++ before 17, emscripten's): the same grammar and the same answers,
// through the C library's strtof/strtod.
std::errc ParseFloatingNumber(std::string_view text, float& value);
std::errc ParseFloatingNumber(std::string_view text, double& value);
// The shortest text that reads back as `value`, through snprintf: at most 16 characters.
std::string_view FormatFloatingNumber(float value, char (&text)[32]);

// The shortest text that reads back as `value` (std::to_chars where the library has it).
inline std::string_view FormatNumber(float value, char (&text)[32]) {
#ifdef __cpp_lib_to_chars
  return {text, std::to_chars(text, text + sizeof text, value).ptr};
#else
  return FormatFloatingNumber(value, text);
#endif
}

// Reads the whole of `text` as one number: no space or sign around it unless the type takes
// a sign, nothing after it. std::errc() on success, result_out_of_range for a number the type
// cannot hold, invalid_argument for anything else.
template <class Number>
std::errc ParseNumber(std::string_view text, Number& value) {
#ifndef __cpp_lib_to_chars
  if constexpr (std::is_floating_point_v<Number>) {
    return ParseFloatingNumber(text, value);
  } else
#endif
  {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::invalid_argument || stop != end) return std::errc::invalid_argument;
    return error;
  }
}

}  // namespace engine
