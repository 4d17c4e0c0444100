#pragma once

#include <charconv>
#include <string_view>
#include <system_error>

namespace engine {

// Reads the whole of `text` as one number: no space or sign around it unless the type takes
// a sign, nothing after it. std::errc() on success, result_out_of_range for a number the type
// cannot hold, invalid_argument for anything else.
template <class Number>
std::errc ParseNumber(std::string_view text, Number& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc::invalid_argument || stop != end) return std::errc::invalid_argument;
  return error;
}

}  // namespace engine
