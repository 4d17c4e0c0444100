/*
 * Runs the built executable as a separate process on copies of the designer data, each broken in
 * one place, and checks its exit code and what it wrote to its error stream. One table changes
 * single values through AssetCopy::Replace; the other hands a function the path of a whole file to
 * damage, remove or swap. Both then pass the copy's root to RunGame, which returns the code and
 * the error text for the expectations. The first table shares one copy, so every change must be
 * put back before the next case; the second makes a new copy for each case.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <functional>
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
  // Kept inside the copy, so AssetCopy's destructor removes it with the rest. Cases that share a
  // copy share this path too, and the shell's "2>" empties the file before each run.
  const std::filesystem::path err = root / "err.txt";
  // The paths go into the shell line unquoted, so the temporary folder's path must hold no spaces
  // or shell characters. The frame limit ends the run even when the game accepts the data.
  const std::string command = std::string(HOOPS_EXE) + " --headless --frames 60 --store " +
                              (root / "store.db").string() + " --assets " + root.string() +
                              " >/dev/null 2>" + err.string();
  // system() returns a wait status, not the exit code: on Linux an exit with 3 arrives as 768,
  // which WEXITSTATUS turns back into 3. When the shell outlives a crashed game, it reports 128
  // plus the signal number, such as 139 for a segmentation fault, instead of being ended by the
  // signal itself. Neither that nor -1 can pass for the expected 3.
  const int status = std::system(command.c_str());
  Exit exit;
  exit.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ostringstream text;
  // An empty file inserts nothing and leaves the text empty, so a silent run fails on each of its
  // mentions.
  text << std::ifstream(err).rdbuf();
  exit.err = text.str();
  return exit;
}

// The item is written at least once, even for a count of 0; a count of 3 gives "a, a, a". No
// brackets are added, which is InList's part.
std::string Repeated(const std::string& item, int count) {
  std::string text = item;
  for (int i = 1; i < count; ++i) text += ", " + item;
  return text;
}

// A JSON list of `items`; appended, as GCC 12 at -O3 takes "[" + a temporary for an overflow.
std::string InList(const std::string& items) {
  std::string list = "[";
  return list.append(items).append("]");
}

// Nothing stands between the opening and closing halves, so the innermost level is empty: depth 2
// with "[" and "]" gives "[[]]". With the children pair it gives an object whose children list
// holds an object with an empty one.
std::string Nested(int depth, const std::string& open, const std::string& close) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

// One change to the shipped data, what the game must answer, and what the message must say.
// Whatever file it is in, and whichever level reaches it, bad content is refused at start.
struct Case {
  // Relative to the asset root and without ".json", which AssetCopy::FileOf adds.
  const char* file;
  const char* at;   // where the value changed is (a pointer, or by names: see AssetCopy)
  std::string raw;  // its new JSON text; empty: removed
  int code;
  // Each must occur somewhere in the error text, in whatever order.
  std::vector<std::string> mentions;
};

TEST(BadDesignerDataTest, EachChangeEndsWithItsExitCodeAndAMessageNamingThePlace) {
  // The new values are spliced in as text, so 1e400, which no double can hold, reaches the game's
  // own parser unchanged. A place ending in "/-" appends to a list. One without a colon means the
  // object or component itself: "Game#Game" with an empty value removes that component from its
  // object.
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
       InList(Nested(20000, "{\"children\": [", "]}")),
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
      // Files a level reaches only when it is played: refused at start all the same.
      {"Maps/Map0",
       "/components/0/minigame",
       "7",
       3,
       {"Map0.json", "object 'Map0'", "Map.minigame", "out of range"}},
      {"Maps/Map0", "/components", "[]", 3, {"Map0.json", "a map template needs a Map component"}},
      {"Maps/Map19", "/children/0/position", "[0, 1e308, 0]", 3, {"Map19.json", "position"}},
      {"Characters/OpponentBoss", "/components/0/mass", "\"x\"", 3, {"OpponentBoss.json", "mass"}},
      {"Animations/Player/Idle", "/length", "-1", 3, {"Player/Idle.json", "length"}},
      {"Animations/Opponent",
       "/states/0/clip",
       "\"Animations/Opponent/Nothing\"",
       3,
       {"Animations/Opponent.json", "no clip at \"Animations/Opponent/Nothing\""}},
      {"Characters/Spectator",
       "/components/0/controller",
       "\"Animations/Nothing\"",
       3,
       {"Spectator.json", "Animator.controller", "no controller at 'Animations/Nothing'"}},
      {"Sounds/Bank", "/sounds/Music/peak", "1e400", 3, {"Bank.json", "1e400"}},
      {"Sounds/Bank", "/sounds/Win/peak", "\"loud\"", 3, {"Bank.json", "Win", "peak"}},
      // Kinds: a copy or a reference names the kind of template it expects.
      {"Maps/MapVersus",
       "/children/0/template",
       "\"Maps/Map3\"",
       3,
       {"MapVersus.json", "object 'MapVersus/Versus0'",
        "'Maps/Map3' is a template of kind 'Map', "
        "not 'Opponent'"}},
      {"Maps/MapVersus",
       "/children/0/template",
       "\"UI/BonusMenu\"",
       3,
       {"MapVersus.json", "kind 'BonusMenu', not 'Opponent'"}},
      {"Scenes/Main",
       "Canvas/UISkin:/template",
       "\"Maps/Map2\"",
       3,
       {"Main.json", "object 'Canvas/UISkin'", "kind 'Map', not 'SkinScreen'"}},
      {"Characters/Ally", "/kind", "", 3, {"Ally.json", "a template names its kind"}},
      // Lists and text the JSON library would take.
      {"Maps/Map4",
       "/children",
       InList(Repeated("{\"name\": \"Cone\"}", 10001)),
       3,
       {"Map4.json", "field 'children'", "a list of 10001 items is longer than the 10000 allowed"}},
  };
  testing_e2e::AssetCopy copy("table");
  for (const Case& c : cases) {
    // Cut to 60 characters because the nested and repeated values would flood a failure message.
    const std::string input = std::string(c.file) + " " + c.at + " = " + c.raw.substr(0, 60);
    copy.Replace(c.file, c.at, c.raw);
    const Exit exit = RunGame(copy.root());
    // Replace starts from the original text of its own file only, so without this a change to one
    // file would still be there when the next case breaks another.
    copy.Restore(c.file);
    EXPECT_EQ(exit.code, c.code) << input << "\n" << exit.err;
    for (const std::string& mention : c.mentions)
      EXPECT_NE(exit.err.find(mention), std::string::npos)
          << input << ": '" << mention << "' not in:\n"
          << exit.err;
  }
}

// Changes to a file as a whole rather than to one of its values.
TEST(BadDesignerDataTest, FilesThatAreNotDataOrNotThereAreNamedAtStart) {
  namespace fs = std::filesystem;
  // Hides the outer Case inside this test. It has no exit code, since 3 is expected throughout.
  struct Case {
    const char* file;
    std::function<void(const fs::path&)> change;
    std::vector<std::string> mentions;
  };
  // The tail is captured by value because the returned function runs after this call's argument is
  // gone.
  const auto appended = [](const std::string& tail) {
    return [tail](const fs::path& file) { std::ofstream(file, std::ios::app) << tail; };
  };
  // The NUL byte is made by count, as a string built from a plain literal would end at it.
  const Case cases[] = {
      {"Maps/Map7", appended(std::string(1, '\0') + "garbage"), {"Map7.json", "a NUL byte"}},
      {"Maps/Map7", appended(" {}"), {"Map7.json", "parse error"}},
      {"Maps/Map12",
       [](const fs::path& file) { fs::remove(file); },
       {"Map12.json (missing)", "the catalogue counts 20 maps"}},
      {"Sounds/Bank",
       [](const fs::path& file) { fs::remove(file); },
       {"Sounds/Bank.json (missing)"}},
      {"Sounds/Bank",
       [](const fs::path& file) {
         // The file has to go first: create_directory does not replace one.
         fs::remove(file);
         fs::create_directory(file);
       },
       {"Sounds/Bank.json (a folder)"}},
      {"Sounds/Bank",
       [](const fs::path& file) {
         fs::remove(file);
         // The target is relative, so it is looked up in the link's own folder, not in the test's
         // working directory.
         fs::create_symlink("Nowhere.json", file);
       },
       {"Sounds/Bank.json (a link to Nowhere.json, which is no file)"}},
      {"Animations/Ally",
       [](const fs::path& file) {
         std::ifstream in(file);
         std::string text((std::istreambuf_iterator<char>(in)), {});
         // Position 1 is just after the opening brace, so the key comes first and the file's own
         // entry repeats it. This is done on the text because a parsed JSON object holds a key
         // once.
         std::ofstream(file) << text.insert(1, "\"defaultState\": \"Idle\",");
       },
       {"Animations/Ally.json", "the key 'defaultState' is written twice"}},
  };
  for (const Case& c : cases) {
    // The changes bypass AssetCopy, which therefore keeps no original to restore, and rewriting
    // text would not undo a folder or a link. A new copy for each case starts from the shipped
    // files instead.
    testing_e2e::AssetCopy copy("file");
    c.change(copy.FileOf(c.file));
    const Exit exit = RunGame(copy.root());
    EXPECT_EQ(exit.code, 3) << c.file << "\n" << exit.err;
    for (const std::string& mention : c.mentions)
      EXPECT_NE(exit.err.find(mention), std::string::npos)
          << c.file << ": '" << mention << "' not in:\n"
          << exit.err;
  }
}

}  // namespace
