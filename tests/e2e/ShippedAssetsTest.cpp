/*
 * Loads the shipped scene, templates and palette and checks that they agree with one another. Each
 * test makes its own Engine and sets the asset root before the first load, since the paths are
 * relative to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/render/Palette.h"
#include "game/core/Map.h"
#include "game/core/MapMain.h"
#include "game/core/ResourcesManager.h"

namespace {

TEST(ShippedAssetsTest, SceneAndEveryTemplateLoad) {
  engine::Engine engine;
  engine::Assets& assets = engine::Assets::Of(engine);
  assets.SetRoot(HOOPS_ASSET_DIR);
  EXPECT_NO_THROW(assets.LoadScene("Scenes/Main"));
  for (const char* folder : {"Maps", "UI", "Characters", "Court"}) {
    for (const std::string& path : assets.List(folder)) {
      if (path == "UI/Sprites") continue;  // sprite data, not an object template
      SCOPED_TRACE(path);
      EXPECT_NO_THROW(assets.LoadTemplate(path));
    }
  }
}

TEST(ShippedAssetsTest, MapTemplatesAreNumberedWithoutGapsAndNameTheirKind) {
  engine::Engine engine;
  engine::Assets& assets = engine::Assets::Of(engine);
  assets.SetRoot(HOOPS_ASSET_DIR);
  int count = 0;
  // Counting stops at the first missing number, so a gap shows up in the comparison with the
  // folder's listing below. With Map0 to Map4, Map6 and the special map, count is 5 and 6 files
  // are expected, but 7 are listed.
  while (assets.Exists("Maps/Map" + std::to_string(count))) {
    engine::GameObject* map = assets.LoadTemplate("Maps/Map" + std::to_string(count));
    EXPECT_NE(map->GetComponent<game::Map>(), nullptr) << count;
    ++count;
  }
  EXPECT_GE(count, 5);
  EXPECT_EQ(assets.List("Maps").size(), static_cast<std::size_t>(count) + 1);  // + the special map
  assets.LoadScene("Scenes/Main");
  // The catalogue's count is made at authoring time: it must match the files.
  EXPECT_EQ(engine.scene().FindComponent<game::ResourcesManager>()->numberMaps, count);
}

TEST(ShippedAssetsTest, PaletteTintsOnlyTheMaterialsThatPickAColour) {
  engine::Engine engine;
  engine::Assets& assets = engine::Assets::Of(engine);
  assets.SetRoot(HOOPS_ASSET_DIR);
  const engine::Palette palette =
      engine::Palette::FromJson(assets.LoadJson("Textures/Palette"), "Textures/Palette");
  // A material without an offset samples the corner: it must keep its own colour.
  EXPECT_EQ(palette.Sample({0, 0}), glm::vec4(1));
  assets.LoadScene("Scenes/Main");
  const auto* court = engine.scene().FindComponent<game::MapMain>();
  ASSERT_NE(court, nullptr);
  std::vector<glm::vec4> floors;
  for (const glm::vec2& offset : court->offsetValues) {
    const glm::vec4 colour = palette.Sample(offset);
    EXPECT_NE(colour, glm::vec4(1))
        << "a floor variant at (" << offset.x << ", " << offset.y << ") samples plain white";
    // Each colour is compared with the ones before it and added afterwards, or it would match
    // itself. The comparison is exact, so two offsets that sample the same colour are caught, but
    // two nearly equal shades are not.
    EXPECT_EQ(std::count(floors.begin(), floors.end(), colour), 0) << "two variants look alike";
    floors.push_back(colour);
  }
}

}  // namespace
