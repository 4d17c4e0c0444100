/*
 * Tests the sprite descriptions from two sides: the shipped library as the engine loads it, and
 * small JSON texts given straight to the parser. The parser needs no engine; it takes the data and
 * a file name, which it uses to say where an error lies. Good data yields sprites keyed by name,
 * and bad data must raise an asset error that names the file, the place inside the sprite and the
 * field.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/ui/SpriteLibrary.h"

namespace {

using engine::SpriteLibrary;

// A sprite that code asks for by name must be in this list to be guarded here; renaming one in the
// data fails the test under the old name.
TEST(UiSprite, ShippedLibraryHasEverySpriteTheGameDraws) {
  engine::Engine engine;
  // Set before the library is fetched, since its sprites come from this folder.
  engine::Assets::Of(engine).SetRoot(HOOPS_ASSET_DIR);
  auto& library = SpriteLibrary::Of(engine);
  const char* const needed[] = {"ButtonGreen",
                                "ButtonBlue",
                                "ButtonOrange",
                                "ButtonRed",
                                "ButtonGrey",
                                "Circle",
                                "Padlock",
                                "Star",
                                "Coin",
                                "Arrow",
                                "Check",
                                "Cross",
                                "Gear",
                                "Ring",
                                "BarBackground",
                                "BarFill",
                                "AbilityPassAlly",
                                "AbilityReverseDribble",
                                "AbilityShootBasket",
                                "AbilitySuperDunk",
                                "AbilityKillOpponent",
                                "AbilityJump",
                                "AbilityBehindTheBack",
                                "AbilityShock",
                                "Skin",
                                "PetPaw",
                                "Ball"};
  for (const char* name : needed) {
    SCOPED_TRACE(name);
    const engine::Sprite* sprite = library.Find(name);
    // Stops the test at the first missing sprite, because the next line reads through the pointer.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, name);
  }
  EXPECT_EQ(library.Find("NoSuchSprite"), nullptr);
  // Used without a null check because the loop above has already required this name.
  const engine::Sprite& coin = *library.Find("Coin");
  EXPECT_EQ(coin.shapes.front().kind, engine::SpriteShape::Kind::Circle);
  EXPECT_EQ(coin.label.text, "$");
}

TEST(UiSprite, ShapeFieldsAreRead) {
  const auto sprites = SpriteLibrary::Parse(nlohmann::json::parse(R"({"sprites": {"Lock": {
      "shapes": [{"kind": "roundedRect", "box": [0.1, 0.2, 0.5, 0.4], "radius": 0.2,
                  "fill": "#FF0000", "outline": [0, 0, 1, 1], "outlineWidth": 0.05,
                  "rotation": 30},
                 {"kind": "polygon", "vertices": [[0, 0], [1, 0], [0.5, 1]]}],
      "label": {"text": "?", "size": 0.4, "bold": false}}}})"),
                                            "Test.json");
  const engine::Sprite& lock = sprites.at("Lock");
  ASSERT_EQ(lock.shapes.size(), 2u);
  const engine::SpriteShape& body = lock.shapes[0];
  // The data gives a corner and a size, the sprite keeps two corners: 0.1 + 0.5 and 0.2 + 0.4 put
  // the far corner at 0.6, 0.6.
  EXPECT_EQ(body.box, (engine::Rect{{0.1f, 0.2f}, {0.6f, 0.6f}}));
  EXPECT_FLOAT_EQ(body.radius, 0.2f);
  EXPECT_EQ(body.fill, glm::vec4(1, 0, 0, 1));
  // Colours may be hex text, like the fill, or four numbers, like this outline.
  EXPECT_EQ(body.outline, glm::vec4(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(body.rotation, 30.0f);
  // This shape gives only its kind and vertices, so the other fields may be left out.
  EXPECT_EQ(lock.shapes[1].vertices.size(), 3u);
  EXPECT_EQ(lock.label.text, "?");
  EXPECT_FALSE(lock.label.bold);
}

TEST(UiSprite, BadDataNamesTheFileSpriteAndField) {
  struct Case {
    const char* sprite;  // the "Icon" sprite's description
    const char* place;   // inside the sprite
    const char* field;
  };
  // Each row holds a single fault: an unknown kind, a short hex colour, a missing kind, too few
  // star points, a box of zero width, a polygon of two vertices, a misspelt key, an empty or
  // absent shape list, and a label size out of range. The star row puts a good shape first, to
  // show that the index in the message is that of the faulty one.
  const Case cases[] = {
      {R"({"shapes": [{"kind": "hexagon"}]})", "'Icon'.shapes[0]", "kind"},
      {R"({"shapes": [{"fill": "#FFF"}]})", "'Icon'.shapes[0]", "fill"},
      {R"({"shapes": [{"radius": 0.3}]})", "'Icon'.shapes[0]", "kind"},
      {R"({"shapes": [{"kind": "rect"}, {"kind": "star", "points": 2}]})", "'Icon'.shapes[1]",
       "points"},
      {R"({"shapes": [{"kind": "rect", "box": [0, 0, 0, 1]}]})", "'Icon'.shapes[0]", "box"},
      {R"({"shapes": [{"kind": "polygon", "vertices": [[0, 0], [1, 1]]}]})", "'Icon'.shapes[0]",
       "vertices"},
      {R"({"shapes": [{"kind": "rect", "colour": "#FFFFFF"}]})", "'Icon'.shapes[0]", "colour"},
      {R"({"shapes": []})", "'Icon'", "shapes"},
      {R"({"label": {"text": "x"}})", "'Icon'", "shapes"},
      {R"({"shapes": [{"kind": "circle"}], "label": {"size": 3}})", "'Icon'.label", "size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    // Wraps the description into a whole file; the two closing braces end the sprite table and the
    // root.
    const auto data =
        nlohmann::json::parse(std::string(R"({"sprites": {"Icon": )") + c.sprite + "}}");
    try {
      SpriteLibrary::Parse(data, "UI/Sprites.json");
      // Reached only when the parser accepted the bad data. It records a failure without leaving
      // the loop, so the remaining rows still run.
      ADD_FAILURE() << "no error";
    } catch (const engine::AssetError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("UI/Sprites.json"), std::string::npos) << message;
      // Place and field are searched for as one piece, such as "'Icon'.shapes[1]: field 'points'",
      // so a message naming the right field in the wrong shape fails.
      EXPECT_NE(message.find(std::string(c.place) + ": field '" + c.field + "'"), std::string::npos)
          << message;
    }
  }
  // Valid JSON whose root is a list must give the same error type, not one from the JSON library.
  EXPECT_THROW(SpriteLibrary::Parse(nlohmann::json::parse(R"([1, 2])"), "UI/Sprites.json"),
               engine::AssetError);
}

}  // namespace
