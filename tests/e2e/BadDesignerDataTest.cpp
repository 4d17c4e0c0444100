#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/AssetCopy.h"

namespace {

struct Exit {
  int code = -1;  // -1: ended by a signal
  std::string err;
};

// The executable, headless for a second, on the designer data under `root`.
Exit RunGame(const std::filesystem::path& root) {
  const std::filesystem::path err = root / "err.txt";
  const std::string command = std::string(HOOPS_EXE) + " --headless --frames 60 --store " +
                              (root / "store.db").string() + " --assets " + root.string() +
                              " >/dev/null 2>" + err.string();
  const int status = std::system(command.c_str());
  Exit exit;
  exit.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ostringstream text;
  text << std::ifstream(err).rdbuf();
  exit.err = text.str();
  return exit;
}

std::string Nested(int depth, const std::string& open, const std::string& close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// One change to the shipped data, what the game must answer, and what the message must say.
// The files loaded at start are refused with exit 3; the ones loaded while playing are reported
// and the game goes on without them.
struct Case {
  const char* file;
  const char* at;   // where the value changed is (a pointer, or by names: see AssetCopy)
  std::string raw;  // its new JSON text; empty: removed
  int code;
  std::vector<std::string> mentions;
};

TEST(BadDesignerDataTest, EachChangeEndsWithItsExitCodeAndAMessageNamingThePlace) {
  const Case cases[] = {
      // Numbers the JSON library or the field cannot hold.
      {"Scenes/Main",
       "ResourcesManager#ResourcesManager:/numberMaps",
       "1e400",
       3,
       {"Main.json", "1e400"}},
      {"Scenes/Main",
       "ResourcesManager#ResourcesManager:/numberMaps",
       "1e308",
       3,
       {"object 'ResourcesManager'", "ResourcesManager.numberMaps", "does not fit"}},
      {"Scenes/Main",
       "CamRig:/position",
       "[0, 1e308, 0]",
       3,
       {"object 'CamRig'", "field 'position'", "outside -1e9 .. 1e9"}},
      // Counts and sizes.
      {"Scenes/Main",
       "ResourcesManager#ResourcesManager:/numberMaps",
       "0",
       3,
       {"ResourcesManager.numberMaps", "outside 1 .. 1000"}},
      {"Scenes/Main",
       "ResourcesManager#ResourcesManager:/numberMaps",
       "2000000000",
       3,
       {"ResourcesManager.numberMaps", "outside 1 .. 1000"}},
      {"Scenes/Main",
       "Canvas/LevelProgress#UI_BossProgress:/_levelCount",
       "-5",
       3,
       {"object 'Canvas/LevelProgress'", "UI_BossProgress._levelCount", "outside 1 .. 100"}},
      // Nesting.
      {"Scenes/Main",
       "MapMain:/children",
       "[" + Nested(20000, "{\"children\": [", "]}") + "]",
       3,
       {"Main.json", "nested deeper than 100"}},
      {"Scenes/Main",
       "CamRig:/position",
       Nested(20000, "[", "]"),
       3,
       {"Main.json", "nested deeper than 100"}},
      // Wiring of the game's single objects.
      {"Scenes/Main",
       "ResourcesManager:/active",
       "false",
       3,
       {"object 'ResourcesManager'", "ResourcesManager", "active"}},
      {"Scenes/Main",
       "DataManager:/components",
       "[]",
       3,
       {"Main.json", "no object has a DataManager"}},
      {"Scenes/Main",
       "DataManager#DataManager:/enabled",
       "false",
       3,
       {"object 'DataManager'", "enabled"}},
      {"Scenes/Main", "Game#Game", "", 3, {"no object has a Game"}},
      {"Scenes/Main", "VantorManager#VantorManager", "", 3, {"no object has a VantorManager"}},
      {"Scenes/Main", "Canvas#Canvas", "", 3, {"no object has a Canvas"}},
      {"Scenes/Main",
       "/objects/-",
       R"({"name": "Game2", "components": [{"type": "Game"}]})",
       3,
       {"two objects have a Game", "'Game'", "'Game2'"}},
      {"Scenes/Main",
       "DataManager:/components/-",
       R"({"type": "DataManager"})",
       3,
       {"object 'DataManager'", "a second DataManager on one object"}},
      {"Scenes/Main",
       "Canvas/MenuHome:/children/0/name",
       R"("bSkin")",
       3,
       {"Main.json", "ambiguous", "two objects named 'bSkin' under 'Canvas/MenuHome'"}},
      {"Scenes/Main", "DataManager:/name", "5", 3, {"field 'name'", "expected a string, got 5"}},
      // Files read while playing.
      {"Maps/Map0",
       "/components/0/minigame",
       "7",
       0,
       {"Map0.json", "object 'Map0'", "Map.minigame", "out of range"}},
      {"Maps/Map0", "/components", "[]", 0, {"Maps/Map0: no usable map template"}},
      {"Sounds/Bank", "/sounds/Music/peak", "1e400", 0, {"Bank.json", "1e400"}},
  };
  testing_e2e::AssetCopy copy("table");
  for (const Case& c : cases) {
    const std::string input = std::string(c.file) + " " + c.at + " = " + c.raw.substr(0, 60);
    copy.Replace(c.file, c.at, c.raw);
    const Exit exit = RunGame(copy.root());
    copy.Restore(c.file);
    EXPECT_EQ(exit.code, c.code) << input << "\n" << exit.err;
    for (const std::string& mention : c.mentions)
      EXPECT_NE(exit.err.find(mention), std::string::npos)
          << input << ": '" << mention << "' not in:\n"
          << exit.err;
  }
}

}  // namespace
