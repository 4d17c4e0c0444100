/*
 * Runs the game's state machine headlessly in scenes the fixture builds, and checks what entering
 * a state causes: which map is built, which screens are told, how the level counter moves. The
 * tests call BuildScene before they touch flow, data, catalogue, player or cam, all inherited from
 * the fixture. From there a test either runs frames, the first of which enters Home by itself, or
 * calls SetState directly and reads the result at once. Map choice is tested through the stored
 * level, since the catalogue picks its template from that number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/SpineFixture.h"
#include "game/abilities/MenuGame.h"
#include "game/bonuses/BonusMenu.h"
#include "game/core/Map.h"
#include "game/core/MapMain.h"
#include "game/menus/MenuHome.h"
#include "game/menus/MenuLose.h"
#include "game/menus/MenuWin.h"
#include "game/menus/UISkin.h"

namespace {

using States = game::Game::States;

// A screen that writes each call Game makes on it, and what the level looked like then.
template <class Screen>
class Recorded : public Screen {
  ENGINE_COMPONENT(Recorded, Screen);

 public:
  // Points at a vector the test owns. Set it before Game makes its first call on the screen,
  // because the overrides below dereference it unchecked.
  std::vector<std::string>* calls = nullptr;
  std::string label;

  // The base call comes first, so the real screen does its work and the entry is written
  // afterwards.
  void Display() override {
    Screen::Display();
    calls->push_back("show " + label);
  }
  void Hide() override {
    Screen::Hide();
    calls->push_back("hide " + label);
  }
  // Reads the map's name at the moment of the call, which proves that the new map is already in
  // place when the screens hear of it.
  void OnLevelBuilt() override {
    Screen::OnLevelBuilt();
    const game::Game& flow = *game::VantorBehaviour::GAME;
    calls->push_back(label + " sees " + (flow.map ? flow.map->gameObject().name : "no map"));
  }
};

class GameFlowTest : public testing_game::SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    WriteMaps(8);
    WriteMap("MapVersus", "Versus");
  }
};

TEST_F(GameFlowTest, SceneStartEntersHomeAndBuildsTheFirstMap) {
  BuildScene(8);
  driver.RunFrames(1);
  EXPECT_EQ(flow->state(), States::Home);
  EXPECT_EQ(CurrentMapName(), "Map0");
}

TEST_F(GameFlowTest, WritingTheCurrentStateDoesNothing) {
  BuildScene(8);
  driver.RunFrames(2);
  int events = 0;
  // Added after Home was entered, so a count above zero could only come from the repeated write
  // below.
  flow->onStateChange().Add([&](States) { ++events; });
  game::Map* first = flow->map.get();
  flow->SetState(States::Home);
  driver.RunFrames(1);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(flow->map.get(), first);
  // Together with the unchanged pointer this shows that no second map was built beside the first.
  EXPECT_EQ(flow->gameObject().children().size(), 1u);
}

TEST_F(GameFlowTest, ListenersRunBeforeTheEntryActions) {
  BuildScene(8);
  auto* home = engine.scene().CreateObject("MenuHome")->AddComponent<game::MenuHome>();
  // Hidden before the first frame, so that the listener can tell whether Home's entry has already
  // shown the screen.
  home->Hide();
  flow->menuHome = home;
  std::vector<std::string> seen;
  // Samples the world at the moment of the event: a screen still hidden and a missing map mean
  // that the entry's own work has not yet begun.
  flow->onStateChange().Add([&](States state) {
    seen.push_back(std::string(state == States::Home ? "Home" : "other") +
                   (home->gameObject().activeSelf() ? " shown" : " hidden") +
                   (flow->map ? " with map" : " without map"));
  });
  driver.RunFrames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"Home hidden without map"}));
  EXPECT_TRUE(home->gameObject().activeSelf());
}

TEST_F(GameFlowTest, ScreensTakeTheirPartOfEachEntryInAFixedOrder) {
  BuildScene(8);
  std::vector<std::string> calls;
  // The pointer argument is never read. It only lets the compiler deduce Screen, which is why the
  // calls below pass typed null pointers.
  auto screen = [&]<class Screen>(Screen*, const std::string& label) {
    auto* recorded = engine.scene().CreateObject(label)->AddComponent<Recorded<Screen>>();
    recorded->calls = &calls;
    recorded->label = label;
    return recorded;
  };
  flow->menuHome = screen(static_cast<game::MenuHome*>(nullptr), "home");
  flow->menuGame = screen(static_cast<game::MenuGame*>(nullptr), "hud");
  flow->menuLose = screen(static_cast<game::MenuLose*>(nullptr), "lose");
  flow->menuWin = screen(static_cast<game::MenuWin*>(nullptr), "win");
  flow->menuBonus = screen(static_cast<game::BonusMenu*>(nullptr), "bonus");
  flow->menuSkin = screen(static_cast<game::UISkin*>(nullptr), "skin");
  // Each state entry starts by hiding these five, in this order. The bonus menu is not among them,
  // so a "hide bonus" entry would fail the comparison.
  const std::vector<std::string> hideAll{"hide home", "hide hud", "hide lose", "hide win",
                                         "hide skin"};
  auto then = [&](std::vector<std::string> rest) {
    std::vector<std::string> all = hideAll;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
  };
  struct Entry {
    States state;
    std::vector<std::string> calls;
  };
  // The order of the rows matters, as each one starts from the state the row before left. Entering
  // Win moves the progress on, so the first Home builds Map0 and the second builds Map1.
  const Entry entries[] = {
      {States::Home, then({"show home", "home sees Map0", "hud sees Map0", "show bonus"})},
      {States::Playing, then({"show hud"})},
      {States::Lose, then({"show lose"})},
      {States::Win, then({"show win"})},
      {States::Skin, then({"show skin"})},
      {States::Home, then({"show home", "home sees Map1", "hud sees Map1", "show bonus"})},
  };
  for (const Entry& entry : entries) {
    calls.clear();
    // No frame runs between the write and the check, so all of an entry's calls must happen inside
    // SetState.
    flow->SetState(entry.state);
    EXPECT_EQ(calls, entry.calls)
        << engine::EnumNames<States>::names[static_cast<int>(entry.state)];
  }
}

TEST_F(GameFlowTest, WinAndLoseGuards) {
  BuildScene(8);
  driver.RunFrames(1);
  flow->Win();  // on Home: ignored
  EXPECT_EQ(flow->state(), States::Home);
  EXPECT_EQ(data->GetLevel(), 1);

  flow->SetState(States::Playing);
  flow->Lose();
  EXPECT_EQ(flow->state(), States::Lose);
  flow->Win();  // a rewarded skip turns the loss into a win
  EXPECT_EQ(flow->state(), States::Win);
  EXPECT_EQ(data->GetLevel(), 2);
  // The game is already in Win, so neither call may change the state or count the level a second
  // time: it stays at 2.
  flow->Lose();
  flow->Win();
  EXPECT_EQ(flow->state(), States::Win);
  EXPECT_EQ(data->GetLevel(), 2);
}

TEST_F(GameFlowTest, MapSequenceWithAndWithoutSpecialMap) {
  // The duel takes every fifth level and the numbered maps close up around it. Otherwise the index
  // is (level - 1) - (level - 1) / 5 in whole numbers: level 6 gives 5 - 1 = Map4, level 11 gives
  // 10 - 2 = Map8.
  const std::vector<std::string> withSpecial{"Map0", "Map1", "Map2", "Map3", "MapVersus",
                                             "Map4", "Map5", "Map6", "Map7", "MapVersus"};
  // The same index without the duel: level 5 gives 4 - 0 and level 6 gives 5 - 1, so Map4 comes
  // twice in a row.
  const std::vector<std::string> withoutSpecial{"Map0", "Map1", "Map2", "Map3", "Map4",
                                                "Map4", "Map5", "Map6", "Map7"};
  BuildScene(12, "MapVersus");
  // SetUp wrote only eight maps, and level 11 below needs Map8.
  WriteMaps(12);
  for (std::size_t i = 0; i < withSpecial.size(); ++i) {
    data->SetInt(game::DataManager::LEVEL, static_cast<int>(i) + 1);
    // Forgets the last map, so that the pick follows the level just stored and not the previous
    // round.
    catalogue->SetMapLast(nullptr);
    EXPECT_EQ(catalogue->GetMap()->gameObject().name, withSpecial[i]) << "level " << i + 1;
  }
  data->SetInt(game::DataManager::LEVEL, 11);
  catalogue->SetMapLast(nullptr);
  EXPECT_EQ(catalogue->GetMap()->gameObject().name, "Map8");

  catalogue->ABversusMap = nullptr;
  for (std::size_t i = 0; i < withoutSpecial.size(); ++i) {
    data->SetInt(game::DataManager::LEVEL, static_cast<int>(i) + 1);
    catalogue->SetMapLast(nullptr);
    EXPECT_EQ(catalogue->GetMap()->gameObject().name, withoutSpecial[i]) << "level " << i + 1;
  }
}

TEST_F(GameFlowTest, RandomPickPastTheEndIsKeptAcrossRetries) {
  WriteMaps(10);
  BuildScene(10, "", 3);
  // Level 14 gives index 13 - 2 = 11, past the last of the ten maps (Map9), so the map is drawn at
  // random from index 3 up.
  data->SetInt(game::DataManager::LEVEL, 14);
  driver.RunFrames(1);
  const std::string first = CurrentMapName();
  // Drops the three letters of "Map" and keeps the number.
  const int index = std::stoi(first.substr(3));
  EXPECT_GE(index, 3);
  EXPECT_LE(index, 9);
  // Loses and returns to Home without a win. Seven maps are possible, so five equal results in a
  // row are unlikely to be luck.
  for (int retry = 0; retry < 5; ++retry) {
    flow->SetState(States::Playing);
    flow->Lose();
    flow->SetState(States::Home);
    driver.RunFrames(1);
    EXPECT_EQ(CurrentMapName(), first);
  }
  // Six maps were built in all, and each rebuild must have removed the one before.
  EXPECT_EQ(flow->gameObject().children().size(), 1u);
}

TEST_F(GameFlowTest, FloorCyclesThroughItsVariants) {
  BuildScene(8);
  auto* court = engine.scene().CreateObject("MapMain")->AddComponent<game::MapMain>();
  auto* left = engine.scene().CreateObject("FloorL")->AddComponent<engine::MeshRenderer>();
  auto* right = engine.scene().CreateObject("FloorR")->AddComponent<engine::MeshRenderer>();
  court->terrainMatL = left;
  court->terrainMatR = right;
  court->offsetValues = {{0, 0}, {0.25f, 0}, {0.5f, 0}};
  // The variant is (level - 1) modulo 3: level 4 starts again at 0, level 6 gives 5 % 3 = 2 and so
  // 0.5.
  const float expected[] = {0, 0.25f, 0.5f, 0, 0.25f, 0.5f, 0};
  for (int level = 1; level <= 7; ++level) {
    data->SetInt(game::DataManager::LEVEL, level);
    court->UpdateColor();
    EXPECT_FLOAT_EQ(left->materials.at(1).textureOffset.x, expected[level - 1]) << level;
    EXPECT_FLOAT_EQ(right->materials.at(1).textureOffset.x, expected[level - 1]) << level;
  }
}

TEST_F(GameFlowTest, SlowMotionScalesThePhysicsStep) {
  BuildScene(8);
  flow->SlowMotion(0.2f);
  // The normal step of 0.02 s times 0.2. Going back to 1 must give 0.02 again, so the step has to
  // come from the normal value and not from the current one.
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.004f);
  flow->SlowMotion(1);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(GameFlowTest, VersusMapTurnsThePlayerAroundWithoutTheBall) {
  BuildScene(8, "MapVersus");
  // Set before the first frame, because that frame builds the map. Level 5 is the first duel
  // level.
  data->SetInt(game::DataManager::LEVEL, 5);
  driver.RunFrames(2);
  EXPECT_EQ(flow->map->minigame, game::Map::TypeGame::Versus);
  const glm::vec3 position = player->transform().position();
  EXPECT_FLOAT_EQ(position.z, 60);
  EXPECT_NEAR(player->transform().eulerAngles().y, 180, 1e-3);
}

TEST_F(GameFlowTest, ShakeResetsInGameTime) {
  BuildScene(8);
  auto* brain = engine.scene().CreateObject("MainCamera")->AddComponent<engine::CameraBrain>();
  auto* runner = engine.scene().CreateObject("CamRunner")->AddComponent<engine::VirtualCamera>();
  auto* winView = engine.scene().CreateObject("CamWin");
  winView->SetActive(false);
  cam->_cameraBrain = brain;
  cam->_camRunner = runner;
  cam->_camWin = winView->AddComponent<engine::VirtualCamera>();
  driver.RunFrames(2);
  // At a fifth of normal speed the 0.3 s shake lasts 1.5 s of real time, which separates a
  // game-time timer from a real-time one.
  flow->SlowMotion(0.2f);
  driver.RunFrames(1);
  cam->CamShake(5, 0.3f);
  EXPECT_FLOAT_EQ(runner->noiseAmplitudeGain, 5);
  driver.RunFor(1.4f);  // 0.28 s of game time
  EXPECT_FLOAT_EQ(runner->noiseAmplitudeGain, 5);
  cam->CamWin();  // a switch during the shake: the new view is calm, the old one still resets
  // Another 0.2 s of real time adds 0.04 s of game time. That makes 0.32 s, just past the shake's
  // 0.3 s.
  driver.RunFor(0.2f);
  EXPECT_FLOAT_EQ(runner->noiseAmplitudeGain, 0);
  EXPECT_FLOAT_EQ(cam->_camWin->noiseAmplitudeGain, 0);
}

}  // namespace
