/*
 * Checks how typed fields are read from JSON through a place that knows where it is in a file, and
 * how failures are worded. All reads share one constant place and use JSON built in memory, so no
 * file is opened. The first test runs a table of bad reads and inspects the thrown text; the
 * second reads good fields and absent ones.
 */
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/DataPlace.h"

namespace {

using engine::DataPlace;
using nlohmann::json;

enum class Size { Small, Large };
// Must follow the order of Size, because the position of a name is the enum value: "large" at
// index 1 reads as Size::Large.
constexpr std::array<std::string_view, 2> kSizeNames = {"small", "large"};

// The place every case reads from: the second item, named "Cup", of a shelf file.
const DataPlace kPlace = DataPlace("Shelf.json").Entry("shelves", "Top").Element("items", 1, "Cup");

TEST(DataPlace, BadFieldNamesTheFileThePlaceAndTheField) {
  struct Case {
    const char* name;
    json data;
    // Wraps the read under test, so that cases calling different methods fit in one table.
    std::function<void(const json&)> read;
    std::vector<std::string> mentions;
  };
  // Several cases pass a fallback and must fail all the same: it stands in for an absent field,
  // not for one of the wrong type or out of range. Ranges are given as the last two arguments, so
  // a width of 7 fails against 0 and 5.
  const Case cases[] = {
      {"MissingKey",
       json::object(),
       [](const json& d) { kPlace.Number(d, "width"); },
       {"field 'width'", "missing"}},
      {"NumberAsText",
       {{"width", "wide"}},
       [](const json& d) { kPlace.Number(d, "width", 1); },
       {"field 'width'", "expected a number", "\"wide\""}},
      {"FractionForAWholeNumber",
       {{"count", 2.5}},
       [](const json& d) { kPlace.Integer(d, "count", 0); },
       {"field 'count'", "whole number"}},
      {"OutOfRange",
       {{"width", 7}},
       [](const json& d) { kPlace.Number(d, "width", 1, 0, 5); },
       {"field 'width'", "7 is outside 0 .. 5"}},
      {"WholeOutOfRange",
       {{"count", 70}},
       [](const json& d) { kPlace.Integer(d, "count", 1, 3, 64); },
       {"70 is outside 3 .. 64"}},
      {"UnknownKey",
       {{"widht", 1}},
       [](const json& d) { kPlace.ExpectObject(d, {"width"}); },
       {"field 'widht'", "unknown key"}},
      {"NotAnObject",
       json::array(),
       [](const json& d) { kPlace.ExpectObject(d, {}); },
       {"expected an object"}},
      {"UnknownChoice",
       {{"size", "huge"}},
       [](const json& d) { kPlace.Choice<Size>(d, "size", kSizeNames); },
       {"field 'size'", "\"huge\"", "small, large"}},
      {"ShortVector",
       {{"at", {1, 2}}},
       [](const json& d) { kPlace.Vector<3>(d, "at"); },
       {"field 'at'", "array of 3 numbers"}},
      {"BadColour",
       {{"fill", "#12"}},
       [](const json& d) { kPlace.Colour(d, "fill", glm::vec4(1)); },
       {"field 'fill'", "#RRGGBB"}},
      {"ArrayAsNumber",
       {{"tags", 3}},
       [](const json& d) { kPlace.Array(d, "tags"); },
       {"field 'tags'", "expected an array"}},
  };
  for (const Case& c : cases) {
    // Adds the case name to any failure inside the loop, which would otherwise show only the
    // shared line.
    SCOPED_TRACE(c.name);
    // Stays empty if the read does not throw, which the assertion below reports.
    std::string message;
    try {
      c.read(c.data);
    } catch (const engine::AssetError& error) {
      message = error.what();
    }
    ASSERT_FALSE(message.empty()) << "no error";
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test: the message must open with the full path of the place.
    EXPECT_EQ(message.rfind("Shelf.json: shelves 'Top'.items[1] 'Cup': ", 0), 0u) << message;
    for (const std::string& mention : c.mentions)
      EXPECT_NE(message.find(mention), std::string::npos)
          << "no \"" << mention << "\" in " << message;
  }
}

TEST(DataPlace, PresentFieldsAreReadAndMissingOnesFallBack) {
  // "depth", "shape" and "tags" are left out on purpose, to exercise the fallbacks.
  const json data = {{"width", 2.5},
                     {"count", 4},
                     {"size", "large"},
                     {"fill", "#FF000080"},
                     {"outline", {0, 1, 0, 1}},
                     {"at", {1, 2, 3}}};
  EXPECT_FLOAT_EQ(kPlace.Number(data, "width", 1, 0, 5), 2.5f);
  EXPECT_FLOAT_EQ(kPlace.Number(data, "depth", 1, 0, 5), 1.0f);
  EXPECT_EQ(kPlace.Integer(data, "count", 0, 3, 64), 4);
  EXPECT_EQ(kPlace.Choice<Size>(data, "size", kSizeNames), Size::Large);
  EXPECT_EQ(kPlace.Choice(data, "shape", kSizeNames, Size::Small), Size::Small);
  const glm::vec4 fill = kPlace.Colour(data, "fill", glm::vec4(0));
  // The last two of the eight digits are alpha: hex 80 is 128, so 128 / 255.
  EXPECT_EQ(fill, glm::vec4(1, 0, 0, 128 / 255.0f));
  // A colour may also be given as four numbers, which are taken as they are.
  EXPECT_EQ(kPlace.Colour(data, "outline", glm::vec4(0)), glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(kPlace.Vector(data, "at"), glm::vec3(1, 2, 3));
  // An absent array reads as an empty one, so a caller can loop over it without checking first.
  EXPECT_TRUE(kPlace.Array(data, "tags").empty());
}

}  // namespace
