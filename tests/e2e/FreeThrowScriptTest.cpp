#include <gtest/gtest.h>

#include <string>

#include "engine/store/KeyValueStore.h"
#include "tests/e2e/AppRunSupport.h"

namespace {

using app_test::Outcome;

// Level 8 is the first free-throw series; each shot is pressed when the dumped aim is on or
// off the basket, as a player watching the line's colour would.
class FreeThrowScriptTest : public app_test::AppRunTest {
 protected:
  void SetUp() override {
    AppRunTest::SetUp();
    auto prepared = engine::KeyValueStore::Open(store());
    prepared->SetInt("LEVEL1", 8);
    prepared->Save();
  }

  // Three shots, each pressed when `condition` ("< 0.5", "> 3") holds for the aim's error.
  static std::string ThreeShots(const std::string& condition) {
    std::string script = R"(until state Home 5
expect map.kind FreeThrow
tap bPlay|bNoThanks
until state Playing 5
expect freeThrow.markers ["empty","empty","empty","locked","locked"]
expect freeThrow.canShoot false
)";
    for (int shot = 1; shot <= 3; ++shot)
      script += "until value freeThrow.canShoot true 5\nuntil value freeThrow.aimError " +
                condition + " 5\ntap bFreeThrowShoot\nexpect freeThrow.canShoot false\n" +
                "until value freeThrow.shots " + std::to_string(shot) + " 6\n";
    return script;
  }
};

TEST_F(FreeThrowScriptTest, PressingWhileTheLineIsGreenWinsTheSeries) {
  const Outcome run = Run(ThreeShots("< 0.5") + R"(expect freeThrow.hits 3
expect freeThrow.markers ["success","success","success","locked","locked"]
until state Win 2
expect level 9
)");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

TEST_F(FreeThrowScriptTest, PressingWhileTheLineIsRedLosesTheSeries) {
  const Outcome run = Run(ThreeShots("> 3") + R"(expect freeThrow.misses 3
expect freeThrow.markers ["failure","failure","failure","empty","empty"]
until state Lose 2
expect level 8
)");
  EXPECT_EQ(run.code, 0) << run.err << run.out;
}

}  // namespace
