#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

// "#RRGGBB" or "#RRGGBBAA" as a colour in 0..1; nothing for any other text.
inline std::optional<glm::vec4> ParseHexColour(std::string_view text) {
  const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                      text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
  if (!shaped) return std::nullopt;
  glm::vec4 colour{1.0f};
  for (int i = 0; i < 4; ++i) {
    const std::size_t at = 1 + static_cast<std::size_t>(i) * 2;
    if (at < text.size())
      colour[i] = std::stoi(std::string(text.substr(at, 2)), nullptr, 16) / 255.0f;
  }
  return colour;
}

}  // namespace engine
