/*
 * Checks that the engine's frame loop drives the store: values set during a frame are in the file
 * once it ends, and those set while quitting are saved too. These tests read the file through a
 * second KeyValueStore, so a value that stayed in memory would not pass. Without Open the service
 * still offers a store, which keeps values in memory and has no file.
 */
#include "engine/store/StoreService.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/frame/HeadlessDriver.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace {

using engine::KeyValueStore;
using engine::StoreService;

class FrameCounter : public engine::Behaviour {
  ENGINE_COMPONENT(FrameCounter, engine::Behaviour);

 public:
  void Update() override {
    auto& store = StoreService::Of(engine::Engine::Current()).store();
    // Counts on from the stored value, so three frames give 3.
    store.SetInt("frames", store.GetInt("frames") + 1);
  }
  void OnApplicationQuit() override {
    StoreService::Of(engine::Engine::Current()).store().SetString("farewell", "bye");
  }
};

class StoreServiceTest : public store_test::TempFolderTest {
 protected:
  // The driver is built from the engine, so the engine has to be declared first.
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
};

TEST_F(StoreServiceTest, WritesOfAFrameReachTheFileAtItsEnd) {
  StoreService::Of(engine).Open(StoreFile());
  engine.scene().CreateObject("Counter")->AddComponent<FrameCounter>();
  EXPECT_FALSE(KeyValueStore::Open(StoreFile())->HasKey("frames"));
  driver.RunFrames(3);
  EXPECT_EQ(KeyValueStore::Open(StoreFile())->GetInt("frames"), 3);
}

TEST_F(StoreServiceTest, WritesMadeWhileQuittingAreSaved) {
  StoreService::Of(engine).Open(StoreFile());
  engine.scene().CreateObject("Counter")->AddComponent<FrameCounter>();
  driver.RunFrames(1);
  engine.Quit();
  EXPECT_EQ(KeyValueStore::Open(StoreFile())->GetString("farewell"), "bye");
}

TEST_F(StoreServiceTest, KeepsValuesInMemoryUntilOpened) {
  auto& store = StoreService::Of(engine).store();
  store.SetInt("coins", 4);
  driver.RunFrames(1);
  EXPECT_EQ(store.GetInt("coins"), 4);
  EXPECT_TRUE(store.file().empty());
}

}  // namespace
