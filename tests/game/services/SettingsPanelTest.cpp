#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ShippedSceneFixture.h"

namespace {

class SettingsPanelTest : public testing_game::ShippedSceneFixture {
 protected:
  struct Look {
    std::string label, face, icon;
    bool operator==(const Look&) const = default;
  };
  Look LookOf(const std::string& button) const {
    const std::string path = "Canvas/SettingsPanel/Panel/" + button;
    return {Object(path + "/Label").GetComponent<engine::Text>()->text(),
            Object(path).GetComponent<engine::Image>()->sprite(),
            Object(path + "/Icon").GetComponent<engine::Image>()->sprite()};
  }
};

// On and off differ in colour and icon, not only in the word, and a switch flipped while the
// panel was closed shows its new state when it opens again.
TEST_F(SettingsPanelTest, EachSwitchShowsItsStateInWordColourAndIcon) {
  Load();
  Tap("Canvas/MenuHome/bSetting");
  const Look soundOn{"SOUND: ON", "ButtonGreen", "SwitchOn"};
  EXPECT_EQ(LookOf("bSound"), soundOn);
  Tap("Canvas/SettingsPanel/Panel/bMusic");
  EXPECT_EQ(LookOf("bMusic"), (Look{"MUSIC: OFF", "ButtonGrey", "SwitchOff"}));
  EXPECT_EQ(LookOf("bSound"), soundOn);

  Tap("Canvas/SettingsPanel/Panel/bClose");
  Vantor::GameUtils::VantorManager::instance->settingManager->SetMusicOn(true);
  Tap("Canvas/MenuHome/bSetting");
  EXPECT_EQ(LookOf("bMusic"), (Look{"MUSIC: ON", "ButtonGreen", "SwitchOn"}));
}

}  // namespace
