#include "app/SceneCensus.h"

#include <gtest/gtest.h>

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
  for (engine::GameObject* object : {first, deep, child, second}) {
    object->AddComponent<engine::Text>();
    object->AddComponent<engine::Button>();
  }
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

}  // namespace
