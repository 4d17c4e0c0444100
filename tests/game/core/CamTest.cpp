/*
 * Checks that camera switches leave one of ten view objects active and that a shake lands on the
 * view just switched to. The fixture creates the ten objects, stores each one's virtual camera in
 * the matching rig field, and keeps objects and readable names in two parallel lists. Tests call
 * the rig's switch methods directly, step frames by hand and compare the names of the active views
 * with the expected one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "game/SpineFixture.h"

namespace {

using Switch = void (game::Cam::*)();

// The calls run back to back with no frame between them; the last one decides the expected view.
struct SwitchCase {
  std::vector<Switch> callsInOneFrame;
  std::string expectedView;
};

class CamTest : public testing_game::SpineFixture {
 protected:
  void SetUp() override {
    SpineFixture::SetUp();
    WriteMaps(1);
    BuildScene(1);
    cam->_cameraBrain =
        engine.scene().CreateObject("MainCamera")->AddComponent<engine::CameraBrain>();
    // The designer leaves the running view on and the other nine off.
    for (auto field :
         {&game::Cam::_camRunner, &game::Cam::_camBallPass, &game::Cam::_camRunnerGiant,
          &game::Cam::_camRunnerGiantFreeThrow, &game::Cam::_camRunnerFreeThrow,
          &game::Cam::_camBasketHoop, &game::Cam::_camFollowBall, &game::Cam::_camShoot,
          &game::Cam::_camWin, &game::Cam::_camSkin}) {
      engine::GameObject* view =
          engine.scene().CreateObject("view" + std::to_string(views_.size()));
      // The list is still empty on the first pass alone, so the runner view starts on and the rest
      // start off.
      view->SetActive(views_.empty());
      (cam->*field) = view->AddComponent<engine::VirtualCamera>();
      views_.push_back(view);
    }
    // Same order as the field list above: ViewsOn and View pair names with objects purely by
    // index.
    names_ = {{"runner", "pass", "giant", "giant free throw", "free throw", "hoop", "ball", "shoot",
               "win", "skin"}};
  }

  std::vector<std::string> ViewsOn() const {
    std::vector<std::string> on;
    for (std::size_t i = 0; i < views_.size(); ++i)
      if (views_[i]->activeSelf()) on.push_back(names_[i]);
    return on;
  }

  // The name must be one of names_, because its position there is used as the index into views_.
  engine::GameObject* View(const std::string& name) const {
    return views_[static_cast<std::size_t>(std::find(names_.begin(), names_.end(), name) -
                                           names_.begin())];
  }

  std::vector<engine::GameObject*> views_;
  std::vector<std::string> names_;
};

TEST_F(CamTest, EverySwitchLeavesExactlyOneViewOn) {
  using C = game::Cam;
  const SwitchCase cases[] = {
      {{&C::CamWin}, "win"},
      {{&C::CamRunner}, "runner"},
      {{&C::CamFreeThrow}, "free throw"},
      {{&C::CamFollowBall}, "ball"},
      {{&C::CamShoot}, "shoot"},
      {{&C::CamBasketHoop}, "hoop"},
      {{&C::CamBallPass}, "pass"},
      {{&C::CamSkin}, "skin"},
      {{&C::CamSkin}, "skin"},
      {{&C::CamRunner, &C::CamWin}, "win"},
      {{&C::CamBallPass, &C::CamRunner, &C::CamFollowBall}, "ball"},
      {{&C::CamShoot, &C::CamShoot}, "shoot"},
  };
  driver.RunFrames(1);
  game::Cam& rig = *cam;
  // The cases share one rig, so each starts from the view the previous case left on. The repeated
  // skin case therefore switches to a view that is already active.
  for (const SwitchCase& c : cases) {
    for (Switch call : c.callsInOneFrame) (rig.*call)();
    EXPECT_EQ(ViewsOn(), std::vector<std::string>{c.expectedView}) << "right after the calls";
    driver.RunFrames(1);
    EXPECT_EQ(ViewsOn(), std::vector<std::string>{c.expectedView}) << "a frame later";
    // The brain has to agree with the active flags: its chosen camera must sit on the expected
    // object.
    EXPECT_EQ(&cam->_cameraBrain->ActiveVirtualCamera()->gameObject(), View(c.expectedView));
  }
}

TEST_F(CamTest, ShakeRightAfterASwitchShakesTheNewView) {
  driver.RunFrames(1);
  cam->CamWin();
  cam->CamShake(5, 0.3f);
  EXPECT_FLOAT_EQ(cam->_camWin->noiseAmplitudeGain, 5);
  // The runner view was on until the switch, so a gain here would mean the shake went to the
  // outgoing view.
  EXPECT_FLOAT_EQ(cam->_camRunner->noiseAmplitudeGain, 0);
}

}  // namespace
