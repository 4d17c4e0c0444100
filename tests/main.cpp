#include <gtest/gtest.h>

#include "engine/assets/EngineTypes.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  engine::RegisterEngineTypes();
  return RUN_ALL_TESTS();
}
