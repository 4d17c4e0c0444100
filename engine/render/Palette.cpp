/*
 * Loads a colour grid from JSON, checking each field before using it, and looks colours up by
 * wrapped offset. Loading fills the last row, so every column and row that Sample computes has a
 * cell.
 */
#include "engine/render/Palette.h"

#include <cmath>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/LoadContext.h"

namespace engine {
namespace {

// Keeps the fractional part and scales it to a cell: -0.25 wraps to 0.75, which is index 3 of 4.
int WrapIndex(float coordinate, int count) {
  const float wrapped = coordinate - std::floor(coordinate);
  const int index = static_cast<int>(wrapped * static_cast<float>(count));
  // A tiny negative coordinate can round to exactly 1 after wrapping, which would give an index
  // one past the end.
  return index < count ? index : count - 1;
}

}  // namespace

// One white cell matches the default of one column and one row.
Palette::Palette() : colors_{glm::vec4(1)} {}

Palette Palette::FromJson(const nlohmann::json& data, const std::string& file) {
  LoadContext ctx(file, nullptr);
  ctx.SetObjectPath("Palette");
  Palette palette;
  ctx.SetField("columns");
  if (!data.is_object() || !data.contains("columns")) ctx.Fail("a palette needs \"columns\"");
  FieldCodec<int>::Read(palette.columns_, data["columns"], ctx);
  if (palette.columns_ < 1) ctx.Fail("columns must be at least 1");
  ctx.SetField("colors");
  if (!data.contains("colors") || !data["colors"].is_array() || data["colors"].empty())
    ctx.Fail("a palette needs a non-empty \"colors\" array");
  FieldCodec<std::vector<glm::vec4>>::Read(palette.colors_, data["colors"], ctx);
  const int count = static_cast<int>(palette.colors_.size());
  // The grid is filled out to whole rows: more columns than colours would only add blanks.
  ctx.SetField("columns");
  if (palette.columns_ > count)
    ctx.Fail("columns must not exceed the number of colours (" + std::to_string(count) + ")");
  // Rounds up to whole rows: 10 colours in 4 columns make 3 rows, and the 2 spare cells become
  // white.
  palette.rows_ = (count + palette.columns_ - 1) / palette.columns_;
  palette.colors_.resize(static_cast<std::size_t>(palette.rows_ * palette.columns_), glm::vec4(1));
  return palette;
}

glm::vec4 Palette::Sample(glm::vec2 offset) const {
  const int column = WrapIndex(offset.x, columns_);
  const int row = WrapIndex(offset.y, rows_);
  return colors_[static_cast<std::size_t>(row * columns_ + column)];
}

}  // namespace engine
