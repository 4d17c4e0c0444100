/*
 * Checks a listing of scene components made in one walk against a separate search for each kind,
 * both when first built and when kept across frames. The expected lists come from the engine's own
 * searches, root by root, and are compared as vectors of pointers, so order counts as much as
 * membership. The second test takes each change through the same steps: build, a quiet frame, the
 * change, another frame, an update.
 */
#include "app/SceneCensus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// One walk finds each kind as a search of that kind alone would: scene order, depth first,
// hidden branches left out.
TEST(SceneCensusTest, ListsEachKindInTheOrderOfItsOwnSearch) {
  engine::Engine engine;
  engine::Scene& scene = engine.scene();
  engine::GameObject* first = scene.CreateObject("First");
  engine::GameObject* hidden = scene.CreateObject("Hidden", first);
  engine::GameObject* deep = scene.CreateObject("Deep", hidden);
  engine::GameObject* second = scene.CreateObject("Second");
  engine::GameObject* child = scene.CreateObject("Child", second);
  // Child gets its components before Second, so the order in which components were added cannot
  // pass for scene order.
  for (engine::GameObject* object : {first, deep, child, second}) {
    object->AddComponent<engine::Text>();
    object->AddComponent<engine::Button>();
  }
  // Hidden bears no component itself. What must drop out is Deep below it, so four texts were
  // added and three are expected: First, Second, Child.
  hidden->SetActive(false);

  const app::SceneCensus<engine::Button, engine::Text> census(engine);
  std::vector<engine::Text*> texts;
  std::vector<engine::Button*> buttons;
  for (const auto& root : scene.roots()) {
    for (auto* text : root->GetComponentsInChildren<engine::Text>(false)) texts.push_back(text);
    for (auto* button : root->GetComponentsInChildren<engine::Button>(false))
      buttons.push_back(button);
  }
  EXPECT_EQ(census.Of<engine::Text>(), texts);
  EXPECT_EQ(census.Of<engine::Button>(), buttons);
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(&texts[1]->gameObject(), second);  // parents before children
}

// The yardstick for a kept census: a search from scratch at each call, roots in scene order,
// inactive branches left out.
std::vector<engine::Button*> SearchButtons(engine::Scene& scene) {
  std::vector<engine::Button*> buttons;
  for (const auto& root : scene.roots())
    for (auto* button : root->GetComponentsInChildren<engine::Button>(false))
      buttons.push_back(button);
  return buttons;
}

// A census kept from one look to the next must see every change a fresh search would: it walks
// again only the trees whose structure moved on.
TEST(SceneCensusTest, AKeptCensusFollowsEveryChangeOfTheScenesStructure) {
  // The scene has two roots, a and b, and a change reaches a's one child by name. Each change must
  // alter the list of active buttons or their order, which starts as A, Child, B.
  struct Change {
    std::string name;
    std::function<void(engine::Scene&, engine::GameObject& a, engine::GameObject& b)> make;
  };
  const Change changes[] = {
      {"hide a branch",
       [](engine::Scene&, engine::GameObject& a, engine::GameObject&) { a.SetActive(false); }},
      {"add a component", [](engine::Scene&, engine::GameObject& a,
                             engine::GameObject&) { a.AddComponent<engine::Button>(); }},
      {"move a branch after another",
       [](engine::Scene&, engine::GameObject& a, engine::GameObject& b) {
         // The same three buttons remain but now come as B, A, Child, so a census that compared
         // only their number would miss this one.
         a.transform().SetParent(&b.transform());
       }},
      {"create an object",
       [](engine::Scene& scene, engine::GameObject& a, engine::GameObject&) {
         scene.CreateObject("New", &a)->AddComponent<engine::Button>();
       }},
      {"destroy an object", [](engine::Scene&, engine::GameObject& a,
                               engine::GameObject&) { engine::GameObject::Destroy(&a); }},
      {"destroy a component",
       [](engine::Scene&, engine::GameObject& a, engine::GameObject&) {
         // The object stays and only its button goes, leaving Child, B.
         engine::GameObject::Destroy(a.GetComponent<engine::Button>());
       }},
      // Changes inside one tree while the other stands: each tree's part is kept on its own.
      {"hide a child", [](engine::Scene&, engine::GameObject& a,
                          engine::GameObject&) { a.Find("Child")->SetActive(false); }},
      {"move a child to another tree",
       [](engine::Scene&, engine::GameObject& a, engine::GameObject& b) {
         // Both trees change at once: A loses Child and B gains it, giving A, B, Child.
         a.Find("Child")->transform().SetParent(&b.transform());
       }},
      {"add a component to a child",
       [](engine::Scene&, engine::GameObject& a, engine::GameObject&) {
         a.Find("Child")->AddComponent<engine::Button>();
       }},
      {"destroy a child's component",
       [](engine::Scene&, engine::GameObject& a, engine::GameObject&) {
         engine::GameObject::Destroy(a.Find("Child")->GetComponent<engine::Button>());
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // A fresh engine for each change, so that none starts from what the one before it left behind.
    engine::Engine engine;
    engine::Scene& scene = engine.scene();
    engine::GameObject* a = scene.CreateObject("A");
    engine::GameObject* b = scene.CreateObject("B");
    for (engine::GameObject* object : {a, b, scene.CreateObject("Child", a)})
      object->AddComponent<engine::Button>();
    app::SceneCensus<engine::Button> census(engine);
    // The starting list must be right, or a later match would prove nothing about following the
    // change.
    ASSERT_EQ(census.Of<engine::Button>(), SearchButtons(scene));
    engine.Step(1.0f / 60);
    ASSERT_FALSE(census.Update(engine));  // a frame that changes nothing keeps the lists

    change.make(scene, *a, *b);
    engine.Step(1.0f / 60);  // destruction lands at the end of the frame
    EXPECT_TRUE(census.Update(engine));
    // The objects a and b point to may be destroyed by now, so the comparison goes through the
    // scene alone.
    EXPECT_EQ(census.Of<engine::Button>(), SearchButtons(scene));
    EXPECT_FALSE(census.Update(engine));  // nothing changed since
  }
}

}  // namespace
