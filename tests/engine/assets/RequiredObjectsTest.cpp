/*
 * Checks that a scene load given a required component type is refused unless one active, enabled
 * object carries that type. Load writes the case's objects into Scene.json in a temporary folder,
 * loads it with Keeper as the required type and hands back the error text. The tests search that
 * text for fragments, then look at the engine's scene to see whether objects were added.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"

namespace {

class Keeper : public engine::Behaviour {
  ENGINE_COMPONENT(Keeper, engine::Behaviour);
};
class HeadKeeper : public Keeper {
  ENGINE_COMPONENT(HeadKeeper, Keeper);
};

class RequiredObjectsTest : public testing::Test {
 protected:
  void SetUp() override {
    // The "type" strings in the JSON below are these registered names, not the C++ class names, so
    // registration has to come before a load.
    engine::RegisterComponent<Keeper>("TestKeeper");
    engine::RegisterComponent<HeadKeeper>("TestHeadKeeper");
    root = testing_support::MakeTempFolder("hoops-required");
    assets.SetRoot(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // The load error of a scene that must hold one Keeper, or "" when it loaded.
  std::string Load(const std::string& objects) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // LoadScene reads the file.
    std::ofstream(root / "Scene.json", std::ios::trunc) << R"({"objects": [)" << objects << "]}";
    // Each case reuses the path "Scene", so the earlier parse must be dropped or the new text
    // might not be read.
    assets.UnloadUnused();
    try {
      assets.LoadScene("Scene", {&engine::ComponentRegistry::Instance().TypeOf<Keeper>()});
    } catch (const engine::AssetError& error) {
      return error.what();
    }
    return "";
  }

  // Declared before `assets`, whose initialiser needs a constructed engine.
  engine::Engine engine;
  engine::Assets& assets = engine::Assets::Of(engine);
  std::filesystem::path root;
};

TEST_F(RequiredObjectsTest, AMissingDoubledInactiveOrDisabledSingleObjectIsRefusedBeforeItRuns) {
  struct Case {
    std::string objects;
    std::vector<std::string> mentions;
  };
  // In the second case C holds the derived type and still counts as a second Keeper. In the third
  // the Keeper itself is active, but its parent is not.
  const Case cases[] = {
      {R"({"name": "Keeper"})", {"Scene.json", "no object has a TestKeeper"}},
      {R"({"name": "A", "components": [{"type": "TestKeeper"}]},
          {"name": "B", "children": [{"name": "C", "components": [{"type": "TestHeadKeeper"}]}]})",
       {"two objects have a TestKeeper ('A' and 'B/C')", "exactly one"}},
      {R"({"name": "Off", "active": false, "children": [{"name": "Keeper",
          "components": [{"type": "TestKeeper"}]}]})",
       {"object 'Off/Keeper'", "field 'TestKeeper'", "active, with its parents"}},
      {R"({"name": "Keeper", "components": [{"type": "TestKeeper", "enabled": false}]})",
       {"object 'Keeper'", "field 'TestKeeper'", "enabled"}},
  };
  for (const Case& c : cases) {
    const std::string error = Load(c.objects);
    for (const std::string& mention : c.mentions)
      EXPECT_NE(error.find(mention), std::string::npos) << "'" << mention << "' not in: " << error;
  }
  EXPECT_TRUE(engine.scene().roots().empty()) << "a refused scene adds nothing";
}

TEST_F(RequiredObjectsTest, OneActiveEnabledObjectOfTheTypeOrOfADerivedOneIsEnough) {
  // The load asks for Keeper and the scene holds a HeadKeeper, so a derived component meets the
  // requirement.
  EXPECT_EQ(Load(R"({"name": "Keeper", "components": [{"type": "TestHeadKeeper"}]})"), "");
  EXPECT_EQ(engine.scene().roots().size(), 1u);
}

}  // namespace
