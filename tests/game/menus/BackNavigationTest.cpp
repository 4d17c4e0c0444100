/*
 * Checks what the back button does on the shipped scene's screens and over an advert card. A table
 * opens a screen, presses back and compares the game state and the settings panel. A separate test
 * swaps in a simulated advert provider and shows that the card takes the press before anything
 * beneath it. The scene has to be loaded first, since taps and the advert manager both rely on it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/input/InputSystem.h"
#include "game/ShippedSceneFixture.h"
#include "game/services/SimulatedAdProvider.h"

namespace {

// Tap is made public here because the lambdas in the case table call it from outside the class.
class BackNavigationTest : public testing_game::ShippedSceneFixture {
 public:
  using ShippedSceneFixture::Tap;

 protected:
  // The presses are queued before a single frame runs, so two of them arrive in the same frame.
  void Back(int presses = 1) {
    for (int i = 0; i < presses; ++i) engine::InputSystem::Of(engine).PushBack();
    driver.RunFrames(1);
  }
  Vantor::GameUtils::AdsManager& Ads() const {
    return *Vantor::GameUtils::VantorManager::instance->adsManager;
  }
  Vantor::GameUtils::SimulatedAdProvider& CardAdverts() {
    auto provider = std::make_unique<Vantor::GameUtils::SimulatedAdProvider>(5, 8, 3);
    // Moving the unique_ptr hands over ownership without moving the object, so this reference
    // stays valid for as long as the manager keeps the provider.
    auto& card = *provider;
    Ads().SetProvider(std::move(provider));
    return card;
  }
};

struct BackCase {
  const char* what;
  std::function<void(BackNavigationTest&)> open;
  int presses;
  game::Game::States state;
  bool settingsShown;
};

class BackSteps : public BackNavigationTest, public testing::WithParamInterface<BackCase> {};

TEST_P(BackSteps, StepsBackFromTheTopmostThing) {
  const BackCase& c = GetParam();
  Load();
  c.open(*this);
  Back(c.presses);
  EXPECT_EQ(flow().state(), c.state);
  EXPECT_EQ(Shown("Canvas/SettingsPanel"), c.settingsShown);
  EXPECT_TRUE(Shown("Canvas/AdvertCard"));  // the card's host never goes
}

using States = game::Game::States;
// With two presses in one frame, the first closes the settings and the second finds plain Home,
// where back does nothing. During play a press leaves the state at Playing.
INSTANTIATE_TEST_SUITE_P(
    Menus, BackSteps,
    testing::Values(
        BackCase{"home_does_nothing", [](BackNavigationTest&) {}, 1, States::Home, false},
        BackCase{"closes_settings",
                 [](BackNavigationTest& t) { t.Tap("Canvas/MenuHome/bSetting"); }, 1, States::Home,
                 false},
        BackCase{"two_in_one_frame_close_settings_then_stop",
                 [](BackNavigationTest& t) { t.Tap("Canvas/MenuHome/bSetting"); }, 2, States::Home,
                 false},
        BackCase{"leaves_skins", [](BackNavigationTest& t) { t.Tap("Canvas/MenuHome/bSkin"); }, 1,
                 States::Home, false},
        BackCase{"playing_stays", [](BackNavigationTest& t) { t.Tap("Canvas/MenuHome/bPlay"); }, 1,
                 States::Playing, false}),
    [](const auto& info) { return std::string(info.param.what); });

// A rewarded card may be closed at once (unpaid); an interstitial only after its skip delay.
// Either way back reaches nothing under the card.
TEST_F(BackNavigationTest, ClosesAnAdvertCardOnlyWhenItsCloseButtonWould) {
  Load();
  auto& card = CardAdverts();
  // Opened first so that something lies under the card: a press that leaked through would close
  // this panel.
  Tap("Canvas/MenuHome/bSetting");
  Ads().ShowInterstitial(nullptr, -1, true);
  driver.RunFor(1);
  Back();
  EXPECT_TRUE(Ads().interstitialVisible());
  EXPECT_TRUE(Shown("Canvas/SettingsPanel"));
  // Brings the interstitial to 3.5 s on screen, past its skip delay; the refused press came after
  // 1 s.
  driver.RunFor(2.5f);
  Back();
  EXPECT_FALSE(Ads().interstitialVisible());
  EXPECT_TRUE(Shown("Canvas/SettingsPanel"));

  // Starts as true, so reading false later proves that the callback ran and reported no reward.
  bool paid = true;
  Ads().ShowRewarded([&paid](bool rewarded) { paid = rewarded; });
  driver.RunFrames(1);
  Back();
  driver.RunFrames(1);
  EXPECT_FALSE(card.card().visible);
  EXPECT_FALSE(paid);
  EXPECT_TRUE(Shown("Canvas/SettingsPanel"));
}

}  // namespace
