/*
 * Registers engine types, then game types, before the tests run.
 */
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "game/GameTypes.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
  return RUN_ALL_TESTS();
}
