/*
 * Checks the resource catalogue's loaders and the log lines they write, then how it gathers unload
 * requests. The fixture redirects the engine's log into a vector for the length of each test, so
 * the order and text of the lines can be compared.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "game/SpineFixture.h"
#include "game/core/Map.h"
#include "game/services/VantorManager.h"

namespace game {
// A small record read from a JSON resource.
struct LevelNote {
  std::string title;
  int par = 0;
};
// The JSON library finds this by argument-dependent lookup, so it must stay in LevelNote's own
// namespace. A missing key throws.
inline void from_json(const nlohmann::json& j, LevelNote& note) {
  j.at("title").get_to(note.title);
  j.at("par").get_to(note.par);
}
}  // namespace game

namespace {

class ResourcesLoadingTest : public testing_game::SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    WriteMaps(3);
    previousLevel_ = engine::Log::SetLevel(engine::Log::Level::Debug);
    previous_ = engine::Log::SetSink(
        [this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  // The sink captures this fixture, so the previous one must be back before the fixture goes away.
  // The level is global too and would otherwise leak into later tests.
  void TearDown() override {
    engine::Log::SetSink(previous_);
    engine::Log::SetLevel(previousLevel_);
    SpineFixture::TearDown();
  }
  std::vector<std::string> lines;

 private:
  engine::Log::Sink previous_;
  engine::Log::Level previousLevel_ = engine::Log::Level::Info;
};

TEST_F(ResourcesLoadingTest, SeriesFolderAndJsonLoadsWithTheirLogLines) {
  BuildScene(3);
  auto* toolkit =
      engine.scene().CreateObject("Toolkit")->AddComponent<Vantor::GameUtils::VantorManager>();
  toolkit->logSetting = Vantor::GameUtils::VantorManager::kLogResources;
  EXPECT_EQ(catalogue->LoadIterator<game::Map>("Maps/Map").size(), 3u);
  EXPECT_EQ(catalogue->LoadDictionary<game::Map>("Maps").count("Map2"), 1u);
  EXPECT_FALSE(catalogue->LoadJson<game::LevelNote>("Notes/Missing").has_value());
  // Stops the test here if lines are missing, since the checks below index up to 2.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NE(lines[0].find("[GameUtils - Ressource Loader] [Maps/Map] : 3 "), std::string::npos);
  EXPECT_EQ(lines[2], "[GameUtils - Ressource Loader] [JSON]: Notes/Missing not found !");

  toolkit->logSetting = 3;  // a combination of categories logs nothing
  lines.clear();
  catalogue->LoadIterator<game::Map>("Maps/Map");
  EXPECT_TRUE(lines.empty());
}

TEST_F(ResourcesLoadingTest, UnloadRequestsOfOneFrameRunOnceOnTheNext) {
  BuildScene(3);
  driver.RunFrames(1);
  const int before = engine::Assets::Of(engine).unloadCount();
  // Both requests fall in one frame: the count stays put until the next frame, then rises by one,
  // not two. The later frames show that no second unload is still waiting.
  catalogue->UnloadUnusedAssets();
  catalogue->UnloadUnusedAssets();
  EXPECT_EQ(engine::Assets::Of(engine).unloadCount(), before);
  driver.RunFrames(1);
  EXPECT_EQ(engine::Assets::Of(engine).unloadCount(), before + 1);
  driver.RunFrames(2);
  EXPECT_EQ(engine::Assets::Of(engine).unloadCount(), before + 1);
}

}  // namespace
