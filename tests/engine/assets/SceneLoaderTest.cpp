/*
 * Checks that JSON files become scene objects and templates with the right field values and
 * references, and that bad files are refused with an AssetError that says where the fault is.
 * Guard supplies reflected fields of several types, and the fixture writes each file into a
 * temporary folder that serves as the asset root. Successful loads are inspected through the
 * engine's scene, failed ones through the text that LoadError returns. Templates must be on disk
 * before a scene that copies or references them is loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace {

enum class Kind { Calm, Angry };

}  // namespace

// The unnamed namespace is closed around this line so that the macro expands at global scope. The
// names follow the order of the enumerators: "Angry" and the number 1 both load as Kind::Angry.
ENGINE_ENUM_NAMES(Kind, "Calm", "Angry");

namespace {

class Guard : public engine::Behaviour {
  ENGINE_COMPONENT(Guard, engine::Behaviour);

 public:
  float speed = 1;
  Kind kind = Kind::Calm;
  std::vector<int> lanes;
  glm::vec4 colour{1, 1, 1, 1};
  engine::Ref<engine::GameObject> goal;
  engine::Ref<Guard> buddy;
  engine::Ref<engine::GameObject> prefab;
  int squad = 1;
  // Ties JSON keys to members. A key that is not listed here is refused as an unknown field, as
  // the "wings" case below shows. The two extra arguments of "squad" are its inclusive bounds: 0
  // is refused and 8 loads.
  static void Reflect(engine::TypeBuilder<Guard>& t) {
    t.Field("speed", &Guard::speed)
        .Field("squad", &Guard::squad, 1, 8)
        .Field("kind", &Guard::kind)
        .Field("lanes", &Guard::lanes)
        .Field("colour", &Guard::colour)
        .Field("goal", &Guard::goal)
        .Field("buddy", &Guard::buddy)
        .Field("prefab", &Guard::prefab);
  }
};

class SceneLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterComponent<Guard>("TestGuard");
    root = testing_support::MakeTempFolder("hoops-assets");
    // An output stream does not create folders, so Maps has to exist before Write is given a path
    // inside it.
    std::filesystem::create_directories(root / "Maps");
    assets.SetRoot(root);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
  // Replaces a file that already exists, which lets the error cases reuse one name. The stream
  // closes at the end of the statement, so the text is on disk when this returns.
  void Write(const std::string& relative, const std::string& text) {
    std::ofstream(root / relative) << text;
  }
  // Returns the text of the AssetError, or "" when the scene loaded. An exception of another type
  // is not caught and fails the test.
  std::string LoadError(const std::string& path) {
    try {
      assets.LoadScene(path);
    } catch (const engine::AssetError& error) {
      return error.what();
    }
    return "";
  }

  engine::Engine engine;
  engine::Assets& assets = engine::Assets::Of(engine);
  std::filesystem::path root;
};

TEST_F(SceneLoaderTest, FieldsReferencesAndTemplatesLoad) {
  // The template sets speed 2, a tag and a position. Cone2 below overrides the position and the
  // Guard's kind, so the test can tell inherited values from replaced ones.
  Write("Maps/Cone.json",
        R"({"name": "Cone", "kind": "Prop", "tag": "Obstacle", "position": [0, 0, 5],
    "components": [{"type": "TestGuard", "speed": 2}]})");
  // G1 names G2 as its buddy although G2 comes later in the file, so references cannot be resolved
  // while objects are still being read in order. G2 is also inactive and its Guard disabled, which
  // must not stop it from being found.
  Write("Scene.json", R"({"objects": [
    {"name": "Court", "children": [{"name": "Goal", "position": [0, 0, 40]}]},
    {"name": "Guards", "children": [
      {"name": "G1", "rotation": [0, -180, 0], "components": [{"type": "TestGuard", "speed": 3.5,
        "kind": "Angry", "lanes": [1, 2], "colour": "#FF000080", "goal": "Court/Goal",
        "buddy": "Guards/G2", "prefab": {"asset": "Maps/Cone", "kind": "Prop"}}]},
      {"name": "G2", "active": false, "components": [{"type": "TestGuard", "enabled": false}]},
      {"name": "Cone2", "template": "Maps/Cone", "kind": "Prop", "position": [1, 0, 0],
       "components": [{"type": "TestGuard", "kind": 1}]}
    ]}]})");
  assets.LoadScene("Scene");
  auto* g1 = engine.scene().Find("Guards/G1")->GetComponent<Guard>();
  auto* g2 = engine.scene().Find("Guards/G2")->GetComponent<Guard>();
  EXPECT_FLOAT_EQ(g1->speed, 3.5f);
  EXPECT_EQ(g1->kind, Kind::Angry);
  EXPECT_EQ(g1->lanes, (std::vector<int>{1, 2}));
  // The last two hex digits of "#FF000080" are the alpha: 0x80 is 128, and 128 / 255 is about
  // 0.502.
  EXPECT_NEAR(g1->colour.w, 128 / 255.0f, 1e-6);
  EXPECT_EQ(g1->goal.get(), engine.scene().Find("Court/Goal"));
  EXPECT_EQ(g1->buddy.get(), g2);
  EXPECT_FALSE(g2->enabled());
  // A template reference holds the very object that LoadTemplate returns, not a copy of it.
  EXPECT_EQ(g1->prefab.get(), assets.LoadTemplate("Maps/Cone"));
  // The file says -180 and the angle is read back as 180, the same turn.
  EXPECT_NEAR(g1->transform().eulerAngles().y, 180, 1e-3);

  auto* cone = engine.scene().Find("Guards/Cone2");
  EXPECT_EQ(cone->tag, "Obstacle");
  // The Guard entry in Cone2 changes the Guard that came from the template. Had it added another
  // one, the count would be 3.
  EXPECT_EQ(cone->components().size(), 2u);
  // Speed is not mentioned in Cone2, so the template's 2 stays, not the 1 from the class.
  EXPECT_FLOAT_EQ(cone->GetComponent<Guard>()->speed, 2);
  EXPECT_EQ(cone->GetComponent<Guard>()->kind, Kind::Angry);
  EXPECT_FLOAT_EQ(cone->transform().position().x, 1);
}

TEST_F(SceneLoaderTest, InstantiatedCopyPointsIntoItselfAndOutsideStaysShared) {
  // Paths inside a template start at the template's own root, hence "Pair/B".
  Write("Maps/Pair.json", R"({"name": "Pair", "kind": "Prop", "children": [
    {"name": "A", "components": [{"type": "TestGuard", "buddy": "Pair/B"}]},
    {"name": "B", "components": [{"type": "TestGuard"}]}]})");
  engine::GameObject* parent = engine.scene().CreateObject("Parent");
  parent->transform().SetPosition({0, 0, 10});
  engine::GameObject* copy =
      engine::GameObject::Instantiate(*assets.LoadTemplate("Maps/Pair"), parent);
  auto* a = copy->Find("A")->GetComponent<Guard>();
  // The buddy must be the B inside the copy. A plain copy of the pointer would still lead to the
  // template's B.
  EXPECT_EQ(a->buddy.get(), copy->Find("B")->GetComponent<Guard>());
  // Pair has no position of its own, so its world z is the parent's 10.
  EXPECT_FLOAT_EQ(copy->transform().position().z, 10);
  // The copy sits in the scene under an active parent, so its components have been awoken by the
  // time Instantiate returns.
  EXPECT_TRUE(a->awoken());
}

// `open`, then `first` and `count - 1` times `next`, then `count` times `close` when `open` is
// empty (nesting) or once otherwise (a list).
std::string Repeated(const std::string& open, const std::string& first, const std::string& next,
                     const std::string& close, int count) {
  std::string text = open;
  // An empty `next` means that `first` is repeated. With "[", "1", ", 1", "]" and 3 the result is
  // "[1, 1, 1]".
  for (int i = 0; i < count; ++i) text += i == 0 || next.empty() ? first : next;
  // With an empty `open`, "a" as `first` and "b" as `close`, a count of 2 gives "aabb", so each
  // opened level is closed again.
  for (int i = 0; i < (open.empty() ? count : 1); ++i) text += close;
  return text;
}

// Runs one broken file after another and requires each message to hold the listed fragments. A
// change to the wording of a loader error has to be matched here.
TEST_F(SceneLoaderTest, ErrorsNameTheFileTheObjectAndTheField) {
  struct Case {
    std::string body;
    std::vector<std::string> mentions;
  };
  // Several values sit just past a limit: 10001 items against 10000 allowed, squad 0 against 1 ..
  // 8. 1e400 overflows a double, while 1e308 fits a double but not a float. 4294967296 is 2^32,
  // which would turn into 0, a valid kind, if it were cut to 32 bits. The NUL case is built from a
  // std::string because a plain literal would end at the NUL. The 15 characters before it occupy
  // bytes 0 to 14, so it is reported at byte 15.
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", {"'A'", "Nope"}},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components":
          [{"type": "TestGuard", "speed": "fast"}]}]}]})",
       {"'A/B'", "TestGuard.speed", "number"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard", "kind": "Sleepy"}]}]})",
       {"TestGuard.kind", "Sleepy", "Calm"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard", "goal": "A/Nowhere"}]}]})",
       {"'A'", "TestGuard.goal", "A/Nowhere"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard", "wings": 2}]}]})",
       {"TestGuard.wings", "unknown field"}},
      {R"({"objects": [{"name": "A", "position": [1, 2]}]})", {"'A'", "position"}},
      {R"({"objects": [{"name": "A", "template": "Maps/Missing", "kind": "Prop"}]})",
       {"Maps/Missing"}},
      // Kinds: a copy or a reference names the kind it expects, and gets it.
      {R"({"objects": [{"name": "A", "template": "Maps/Crowd", "kind": "Prop"}]})",
       {"object 'A'", "field 'template'",
        "'Maps/Crowd' is a template of kind 'Crowd', not 'Prop'"}},
      {R"({"objects": [{"name": "A", "template": "Maps/Crowd"}]})",
       {"object 'A'", "field 'kind'", "names the kind of template it expects"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard",
          "prefab": {"asset": "Maps/Crowd", "kind": "Prop"}}]}]})",
       {"TestGuard.prefab", "'Maps/Crowd' is a template of kind 'Crowd', not 'Prop'"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard",
          "prefab": {"asset": "Maps/Crowd"}}]}]})",
       {"TestGuard.prefab", "expected an object path, {\"asset\": path, \"kind\": kind}"}},
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "kind": "Prop"}]}]})",
       {"object 'A/B'", "only a template or a copy of one has a kind"}},
      {R"({"objects": [{"name": "A", "template": "Maps/Crowd", "kind": 3}]})",
       {"field 'kind'", "expected the name of a kind of template, got 3"}},
      // Text the JSON library would take silently.
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard", "speed": 1,
          "speed": 2}]}]})",
       {"the key 'speed' is written twice in the object at /objects/0/components/0"}},
      {R"({"name": "A", "name": "B"})", {"the key 'name' is written twice", "the top of the file"}},
      {std::string(R"({"objects": []})") + '\0' + "garbage", {"a NUL byte at byte 15"}},
      {R"({"objects": []} {"objects": []})", {"parse error"}},
      {R"({"objects": [{"name": "A",)", {"parse error"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard", "speed": 1e400}]}]})",
       {"1e400"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard", "speed": 1e308}]}]})",
       {"'A'", "TestGuard.speed", "outside -1e9 .. 1e9"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard", "lanes": [1, 1e10]}]}]})",
       {"'A'", "TestGuard.lanes", "10000000000.0 does not fit"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard", "kind": 4294967296}]}]})",
       {"TestGuard.kind", "out of range"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard", "squad": 0}]}]})",
       {"TestGuard.squad", "0 is outside 1 .. 8"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard"}, {"type": "TestGuard"}]}]})",
       {"'A'", "a second TestGuard on one object"}},
      {R"({"objects": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}],
          "components": [{"type": "TestGuard", "goal": "A/B"}]}]})",
       {"'A'", "TestGuard.goal", "ambiguous", "two objects named 'B' under 'A'"}},
      {R"({"objects": [{"name": "A"}, {"name": "A", "components": [{"type": "TestGuard",
          "goal": "A"}]}]})",
       {"ambiguous", "two objects named 'A' at the top of the file"}},
      {R"({"objects": [{"name": "A", "children": [{"name": 5}]}]})",
       {"'A'", "field 'name'", "expected a string, got 5"}},
      {R"({"objects": [{"name": "A", "components": [{"type": "TestGuard", "lanes": )" +
           Repeated("[", "1", ", 1", "]", 10001) + "}]}]}",
       {"'A'", "TestGuard.lanes", "a list of 10001 items is longer than the 10000 allowed"}},
      {R"({"objects": [)" + Repeated("", R"({"children": [)", "", "]}", 20000) + "]}",
       {"nested deeper than 100 levels"}},
      {R"({"objects": [{"name": "A", "children": )" + Repeated("[", "{}", ", {}", "]", 10001) +
           "}]}",
       {"'A'", "field 'children'", "a list of 10001 items is longer than the 10000 allowed"}},
      {R"({"objects": )" + Repeated("[", "{}", ", {}", "]", 10001) + "}",
       {"a list of 10001 items is longer than the 10000 allowed"}},
  };
  // The cases about kinds copy or reference this template, whose kind is deliberately not the
  // "Prop" they ask for.
  Write("Maps/Crowd.json", R"({"name": "Crowd", "kind": "Crowd"})");
  for (const Case& c : cases) {
    Write("Bad.json", c.body);
    assets.UnloadUnused();  // forget the previous case's parse
    const std::string error = LoadError("Bad");
    // The message must name the scene file even when the fault concerns a template it uses, such
    // as Maps/Missing.
    EXPECT_NE(error.find("Bad.json"), std::string::npos) << error;
    for (const std::string& mention : c.mentions)
      EXPECT_NE(error.find(mention), std::string::npos) << "'" << mention << "' not in: " << error;
  }
  // Checked once after the loop: a root left behind by an earlier refused scene would still be
  // here.
  EXPECT_TRUE(engine.scene().roots().empty());
}

TEST_F(SceneLoaderTest, ATemplateNamesItsKindAndIsRefusedWhereAnotherIsExpected) {
  Write("Maps/Unkinded.json", R"({"name": "Unkinded"})");
  Write("Maps/Crowd.json", R"({"name": "Crowd", "kind": "Crowd"})");
  // EXPECT_THROW would not give access to the message, so the exception is caught by hand.
  // ADD_FAILURE covers the case where nothing is thrown.
  try {
    assets.LoadTemplate("Maps/Unkinded");
    ADD_FAILURE() << "a template without a kind loaded";
  } catch (const engine::AssetError& error) {
    EXPECT_NE(std::string(error.what())
                  .find("Unkinded.json: object 'Unkinded': field 'kind': "
                        "a template names its kind"),
              std::string::npos)
        << error.what();
  }
  EXPECT_NE(assets.LoadTemplate("Maps/Crowd", "Crowd"), nullptr);
  EXPECT_EQ(assets.TemplateKind("Maps/Crowd"), "Crowd");
  // A template of the wrong kind throws, whereas a file that does not exist gives nullptr on the
  // next line, even when a kind is named.
  EXPECT_THROW(assets.LoadTemplate("Maps/Crowd", "Map"), engine::AssetError);
  EXPECT_EQ(assets.LoadTemplate("Maps/Nothing", "Map"), nullptr);
}

TEST_F(SceneLoaderTest, ValuesAtTheEdgesOfTheirBoundsLoad) {
  // 150 brackets are more than the 100 levels allowed, so counting them as nesting would refuse
  // the file. The escaped quote in the middle catches a scan that takes it for the end of the
  // string and counts the braces after it.
  const std::string brackets = std::string(150, '[') + "\\\"" + std::string(150, '{');
  // Each number is the last one accepted: -1e9 for a float, the largest and smallest 32-bit int,
  // and 8 for squad.
  Write("Edge.json", R"({"objects": [{"name": "A", "tag": ")" + brackets +
                         R"(", "components": [{"type": "TestGuard",
    "speed": -1e9, "lanes": [2147483647, -2147483648], "squad": 8}]}]})");
  assets.LoadScene("Edge");
  EXPECT_EQ(engine.scene().Find("A")->tag, std::string(150, '[') + "\"" + std::string(150, '{'))
      << "brackets inside text are no nesting";
  auto* guard = engine.scene().Find("A")->GetComponent<Guard>();
  EXPECT_FLOAT_EQ(guard->speed, -1e9f);
  // The smallest int is written as a subtraction because 2147483648 on its own does not fit an
  // int.
  EXPECT_EQ(guard->lanes, (std::vector<int>{2147483647, -2147483647 - 1}));
  EXPECT_EQ(guard->squad, 8);
}

TEST_F(SceneLoaderTest, AFileThatCannotBeReadIsNotTakenForAMissingOne) {
  Write("Locked.json", R"({"objects": []})");
  std::filesystem::permissions(root / "Locked.json", std::filesystem::perms::none);
  // A privileged user can open the file despite its permissions, and then there is no read failure
  // to test.
  if (std::ifstream(root / "Locked.json"))
    GTEST_SKIP() << "this user reads files whatever their permissions";
  const std::string error = LoadError("Locked");
  EXPECT_NE(error.find("Locked.json: cannot read"), std::string::npos) << error;
  // A file that exists but cannot be opened must not be reported as absent, or a maintainer would
  // go looking for a wrong path.
  EXPECT_EQ(error.find("no such resource"), std::string::npos) << error;
}

// A path that climbs out with ".." or starts at the file system root is reported as not existing.
// The last check stays inside the root, where a missing template gives nullptr and no error.
TEST_F(SceneLoaderTest, ResourcePathsStayInsideTheRoot) {
  EXPECT_FALSE(assets.Exists("../outside"));
  EXPECT_FALSE(assets.Exists("/etc/passwd"));
  EXPECT_EQ(assets.LoadTemplate("Maps/Nothing"), nullptr);
}

}  // namespace
