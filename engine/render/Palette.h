#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace engine {

// The colour grid that material texture offsets point into. Offsets wrap like texture
// coordinates: u picks the column, v the row (row 0 first). Without data it is plain white,
// so a material's own colour shows unchanged.
class Palette {
 public:
  Palette();
  // {"columns": 4, "colors": ["#RRGGBB", ...]} in rows; bad data is an AssetError naming
  // `file` and the field.
  static Palette FromJson(const nlohmann::json& data, const std::string& file);

  glm::vec4 Sample(glm::vec2 offset) const;
  int columns() const { return columns_; }
  int rows() const { return rows_; }

 private:
  int columns_ = 1;
  int rows_ = 1;
  std::vector<glm::vec4> colors_;
};

}  // namespace engine
