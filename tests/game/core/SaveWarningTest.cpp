/*
 * Checks that a warning banner stays hidden for a store kept in memory and appears within one
 * frame once the store is opened on a file that cannot be written.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/store/StoreService.h"
#include "game/core/SaveWarning.h"

namespace {

TEST(SaveWarning, BannerShowsOnlyWhileProgressCannotReachTheDisk) {
  engine::Engine engine;
  engine::HeadlessDriver driver(engine);
  auto* banner = engine.scene().CreateObject("SaveBanner");
  banner->SetActive(false);
  engine.scene().CreateObject("Data")->AddComponent<game::SaveWarning>()->panel = banner;

  driver.RunFrames(2);
  EXPECT_FALSE(banner->activeSelf()) << "a store kept in memory on purpose is no problem";

  // On Linux this device can be opened, but writes to it fail as if the disk were full.
  engine::StoreService::Of(engine).Open("/dev/full");
  driver.RunFrames(1);
  EXPECT_TRUE(banner->activeSelf());
}

}  // namespace
