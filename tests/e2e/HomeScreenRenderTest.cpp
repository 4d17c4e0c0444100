#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/frame/Engine.h"
#include "engine/host/GlContext.h"
#include "engine/host/Screenshot.h"
#include "engine/ui/RectTransform.h"
#include "tests/e2e/AppRunSupport.h"

namespace {

// The shipped home screen as a player sees it in a 585 x 1260 window.
TEST(HomeScreenRenderTest, PlayButtonAndCourtShowWhereTheyShould) {
  if (!hosttest::NoGlReason().empty()) GTEST_SKIP() << hosttest::NoGlReason();
  engine::Engine engine;
  engine::Assets::Of(engine).SetRoot(HOOPS_ASSET_DIR);
  engine::Assets::Of(engine).LoadScene("Scenes/Main");
  const engine::PixelImage image = engine::Screenshot::Render(engine, 585, 1260, 10);
  ASSERT_EQ(image.width, 585);

  // Screenshot puts the screen size back; lay the button out for the picture's size.
  const glm::ivec2 screen{engine::Screen::width(), engine::Screen::height()};
  engine::Screen::SetSize(585, 1260);
  auto* play = engine.scene().Find("Canvas/MenuHome/bPlay")->GetComponent<engine::RectTransform>();
  const glm::vec2 centre = play->screenRect().center();
  engine::Screen::SetSize(screen.x, screen.y);
  // Sample a little above the centre, clear of the label's letters.
  const glm::vec4 button = image.At(static_cast<int>(centre.x) - 120, static_cast<int>(centre.y));
  EXPECT_GT(button.y, button.x + 0.15f) << "the play button is green";
  EXPECT_GT(button.y, button.z + 0.15f);

  const glm::vec4 floor = image.At(292, 1200);  // the court under the player, near the bottom
  EXPECT_GT(floor.x, 0.6f) << "the painted floor is a light warm colour";
  EXPECT_GT(floor.x, floor.z);
  const glm::vec4 sky = image.At(292, 20);
  EXPECT_LT(sky.x + sky.y + sky.z, 0.6f) << "the background above the court is dark";
}

}  // namespace

class HomeScreenRenderScriptTest : public app_test::AppRunTest {};

// `--script -` reads the commands from standard input for a screenshot as for a headless run.
TEST_F(HomeScreenRenderScriptTest, AScreenshotTakesItsScriptFromStandardInput) {
  if (!hosttest::NoGlReason().empty()) GTEST_SKIP() << hosttest::NoGlReason();
  const std::filesystem::path picture = dir() / "home.png";
  const app_test::Outcome run =
      RunArguments({"--screenshot", picture.string(), "--frames", "1", "--screen", "117x252",
                    "--store", store().string(), "--script", "-"},
                   "until state Home 5\nexpect state Home\n");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_GT(std::filesystem::file_size(picture), 0u);
}
