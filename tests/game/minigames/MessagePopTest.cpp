/*
 * Checks a popped message against two clocks while the game runs at a fiftieth of its speed. In
 * 0.3 real seconds only 0.006 game seconds pass, so a message on real time is fully shown by then
 * while one on game time has barely begun.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/frame/Engine.h"
#include "engine/frame/HeadlessDriver.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/MessagePop.h"

namespace {

constexpr std::array<const char*, 1> kWord = {"Perfect!"};

// A gold word on a canvas, popped while the game crawls in slow motion.
class MessagePopTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* canvas = engine.scene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* object = engine.scene().CreateObject("Message", canvas);
    object->AddComponent<engine::RectTransform>();
    text = object->AddComponent<engine::Text>();
    text->SetColor(kGold);
    engine::Time::SetTimeScale(0.02f);
    driver.RunFrames(1);
  }
  // The time scale is global, so it would slow down later tests if it were left as it is.
  void TearDown() override { engine::Time::SetTimeScale(1); }

  // Alpha starts at 0, so a visible word is the work of Show.
  static constexpr glm::vec4 kGold{1.0f, 0.82f, 0.25f, 0.0f};
  engine::Engine engine;
  engine::HeadlessDriver driver{engine};
  engine::Text* text = nullptr;
};

TEST_F(MessagePopTest, ARealTimeMessageIsFullyShownInItsOwnColourDuringSlowMotion) {
  game::MessagePop::Show(*text, kWord, engine::TweenTime::Real);
  driver.RunFor(0.3f);
  EXPECT_EQ(text->text(), "Perfect!");
  EXPECT_FLOAT_EQ(text->alpha(), 1);
  EXPECT_EQ(glm::vec3(text->color()), glm::vec3(kGold));
  // Together with the first wait this makes 1.5 seconds.
  driver.RunFor(1.2f);
  EXPECT_FLOAT_EQ(text->alpha(), 0) << "and it is gone a second and a half later";
}

TEST_F(MessagePopTest, AGameTimeMessageWaitsForTheGame) {
  game::MessagePop::Show(*text, kWord, engine::TweenTime::Game);
  driver.RunFor(0.3f);
  EXPECT_LT(text->alpha(), 0.2f);
}

}  // namespace
