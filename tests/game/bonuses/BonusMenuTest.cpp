/*
 * Checks the bonus offer on the home screen: when it appears, what it draws, what taking or
 * declining does, and how one offer gives way to the next. A test first sets up what the build
 * will read, such as a map that refuses bonuses, a stored value or queued random draws. BuildAt
 * then creates the registry and the screen and enters Home, and the test presses the buttons from
 * there. Taking a bonus goes through an advert with a scripted result, and the levels granted are
 * counted on the bonus behind the button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bonuses/BMReward.h"
#include "game/bonuses/BasketDog.h"
#include "game/bonuses/BasketDuck.h"
#include "game/bonuses/BonusButton.h"
#include "game/bonuses/BonusFixture.h"
#include "game/bonuses/FireBall.h"
#include "game/bonuses/Giant.h"
#include "game/menus/MenuHome.h"
#include "game/services/AdsManager.h"
#include "game/services/NoInternetManager.h"
#include "game/services/ScriptedAdProvider.h"
#include "game/services/SoundManager.h"
#include "game/services/VantorManager.h"

namespace {

using Advert = Vantor::GameUtils::ScriptedAdProvider;
using Strings = std::vector<std::string>;

// The bonus registry with four kinds, a home screen with its play button and the offer
// inside it: a decline button, a row for the offered buttons and a button template.
class BonusMenuTest : public testing_game::BonusFixture {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    WriteMaps(3);
    // The templates must be added before BuildAt, which hands the collected list to the registry.
    // Their order is the order of the registry, and tests that queue random draws depend on it.
    AddTemplate<game::Giant>("Giant");
    AddTemplate<game::FireBall>("Fire");
    AddTemplate<game::BasketDog>("Dog");
    AddTemplate<game::BasketDuck>("Duck");
    auto* toolkit = engine.scene().CreateObject("Toolkit");
    toolkit->AddComponent<Vantor::GameUtils::SoundManager>();
    ads = toolkit->AddComponent<Vantor::GameUtils::AdsManager>();
    toolkit->AddComponent<Vantor::GameUtils::NoInternetManager>();
    toolkit->AddComponent<Vantor::GameUtils::VantorManager>();
  }

  // Builds everything and enters the home screen of `level`.
  void BuildAt(int level) {
    BuildWithRegistry(3);
    // The game starts at level 1, so level 2 takes one step and level 1 takes none.
    for (int i = 1; i < level; ++i) data->NextLevel();
    catalogue->SetMapLast(nullptr);
    BuildHome();
    // Home has to be entered after BuildHome has given the flow its menus. Going through None
    // first makes it a real change of state, whatever state the build left behind.
    flow->SetState(game::Game::States::None);
    flow->SetState(States::Home);
    driver.RunFrames(1);
  }

  // Wires the home screen by hand while its root is hidden, so that nothing in it is shown before
  // its fields are filled. The root stays hidden here, and entering Home brings it up.
  void BuildHome() {
    auto* homeObject = engine.scene().CreateObject("MenuHome");
    homeObject->SetActive(false);
    home = homeObject->AddComponent<game::MenuHome>();
    home->bPlay = Child(*homeObject, "bPlay")->AddComponent<engine::Button>();
    auto* menuObject = Child(*homeObject, "BonusMenu");
    menu = menuObject->AddComponent<game::BMReward>();
    auto* decline = Child(*menuObject, "bNoThanks");
    decline->AddComponent<engine::Image>();
    menu->bNoThanks = decline->AddComponent<engine::Button>();
    menu->_content = &Child(*menuObject, "Content")->transform();
    // The template sits beside Content and not inside it. Offers searches Content alone, so the
    // template is never counted as an offered button.
    auto* blueprint = Child(*menuObject, "Template");
    blueprint->SetActive(false);
    auto* button = blueprint->AddComponent<game::BonusButton>();
    auto* activate = Child(*blueprint, "bActivate");
    activate->AddComponent<engine::Image>();
    button->bActivate = activate->AddComponent<engine::Button>();
    button->tName = Child(*blueprint, "Name")->AddComponent<engine::Text>();
    button->iIcon = Child(*blueprint, "Icon")->AddComponent<engine::Image>();
    menu->_pfBonusButton = button;
    flow->menuHome = home;
    flow->menuBonus = menu;
  }

  // The parent owns the new object, and the pointer returned is only for wiring it up.
  engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
    return parent.AddChild(std::make_unique<engine::GameObject>(name));
  }

  // The offered buttons now on screen.
  std::vector<game::BonusButton*> Offers() const {
    return menu->_content->gameObject().GetComponentsInChildren<game::BonusButton>(false);
  }
  // Reads the labels and not the bonuses, so it depends on each button showing its bonus key as
  // its name.
  Strings OfferedKeys() const {
    Strings keys;
    for (const game::BonusButton* button : Offers()) keys.push_back(button->tName->text());
    return keys;
  }
  // The offer counts as shown only if the home screen around it is active too, while PlayShown
  // looks at the play button's own switch alone.
  bool OfferShown() const { return menu->gameObject().activeInHierarchy(); }
  bool PlayShown() const { return home->bPlay->gameObject().activeSelf(); }
  // Presses an offered button and plays its advert to the end. The result must be queued before
  // the click that asks for the advert, and the 0.3 s wait leaves room for the 0.1 s queued with
  // it. The cast throws if the provider is not the scripted one.
  void Take(game::BonusButton& button, Advert::Result result) {
    dynamic_cast<Advert&>(ads->provider()).Queue({result, 0.1f});
    button.bActivate->Click();
    driver.RunFor(0.3f);
  }

  Vantor::GameUtils::AdsManager* ads = nullptr;
  game::MenuHome* home = nullptr;
  game::BMReward* menu = nullptr;
};

TEST_F(BonusMenuTest, NothingIsOfferedOnTheFirstLevel) {
  BuildAt(1);
  EXPECT_FALSE(OfferShown());
  EXPECT_TRUE(Offers().empty());
  EXPECT_TRUE(PlayShown());
}

TEST_F(BonusMenuTest, TwoDistinctBonusesAreOfferedInTheOrderDrawn) {
  engine::Random::QueueDraws({0.6f, 0.1f});
  BuildAt(2);
  ASSERT_TRUE(OfferShown());
  EXPECT_FALSE(PlayShown());
  EXPECT_TRUE(menu->bNoThanks->gameObject().activeSelf());
  const Strings keys = OfferedKeys();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_NE(keys[0], keys[1]);
  EXPECT_EQ(Offers()[0]->iIcon->sprite(), "Icon" + keys[0]);
  EXPECT_EQ(menu->bonusBtn().size(), 2u);
}

TEST_F(BonusMenuTest, NothingIsOfferedWhileABonusIsStillOn) {
  BuildAt(2);
  // Two levels are granted and the win below uses up one, so the bonus still has one to go when
  // the home screen returns. That remainder is what holds back the offer.
  game::BonusModule::UnlockBonus("Duck", 2);
  flow->SetState(States::Playing);
  flow->Win();
  flow->SetState(States::Home);
  EXPECT_FALSE(OfferShown());
  EXPECT_TRUE(PlayShown());
  EXPECT_TRUE(Offers().empty());
}

TEST_F(BonusMenuTest, TakingOneBonusLeavesTheOtherOfferTakeable) {
  BuildAt(2);
  std::vector<game::BonusButton*> offers = Offers();
  ASSERT_EQ(offers.size(), 2u);
  game::BonusButton& first = *offers[0];
  game::BonusButton& second = *offers[1];

  // An advert closed early must cost nothing: the bonus stays off and the button can be pressed
  // again, which the next call does.
  Take(first, Advert::Result::CloseEarly);
  EXPECT_FALSE(game::BonusModule::IsBonusActive(first.data()->key)) << "no reward, no bonus";
  EXPECT_TRUE(first.bActivate->interactable());

  Take(first, Advert::Result::Reward);
  // The test sets no persistence of its own, so 2 is what the menu grants by default.
  EXPECT_EQ(first.data()->persistence(), 2);
  EXPECT_FALSE(first.bActivate->interactable());
  EXPECT_EQ(first.bActivate->GetComponent<engine::Image>()->color(), glm::vec4(0, 1, 0, 1));
  EXPECT_TRUE(second.bActivate->interactable());
  driver.RunFor(0.5f);
  EXPECT_FALSE(menu->bNoThanks->gameObject().activeSelf()) << "the decline fades away";
  EXPECT_TRUE(PlayShown());

  // The decline is gone and the play button is back by now, yet the second offer must still work,
  // which leaves both bonuses active together.
  Take(second, Advert::Result::Reward);
  EXPECT_EQ(second.data()->persistence(), 2);
  EXPECT_EQ(game::BonusModule::GetActiveBonuses().size(), 2u);
}

TEST_F(BonusMenuTest, ATakenBonusTakesEffectOnTheHomeScreen) {
  // Two draws of zero each take the first bonus still available: Giant, and then Fire, because
  // Giant cannot be drawn twice.
  engine::Random::QueueDraws({0.0f, 0.0f});
  BuildAt(2);
  ASSERT_EQ(OfferedKeys(), (Strings{"Giant", "Fire"}));
  Take(*Offers()[1], Advert::Result::Reward);
  // The level has not started yet. A plain UnlockBonus would leave the flag off until then, so the
  // menu has to switch the bonus on itself.
  EXPECT_TRUE(player->IsFireBall());
}

TEST_F(BonusMenuTest, DecliningStartsTheLevelWithoutABonus) {
  BuildAt(2);
  menu->bNoThanks->Click();
  driver.RunFrames(1);
  EXPECT_EQ(flow->state(), States::Playing);
  EXPECT_TRUE(Offers().empty());
  EXPECT_TRUE(game::BonusModule::GetActiveBonuses().empty());
}

TEST_F(BonusMenuTest, ANewOfferComesWithAWholeDeclineAndNoOldButtons) {
  BuildAt(2);
  Take(*Offers()[0], Advert::Result::Reward);
  driver.RunFor(0.6f);
  ASSERT_FALSE(menu->bNoThanks->gameObject().activeSelf());
  // The grant of 2 falls to 1 after the first win, so that visit to the home screen brings no
  // offer. The second win takes it to 0, and the next visit draws a new one.
  for (int level = 0; level < 2; ++level) {
    home->bPlay->Click();
    driver.RunFrames(1);
    flow->Win();
    flow->SetState(States::Home);
  }
  driver.RunFrames(1);
  ASSERT_TRUE(OfferShown());
  EXPECT_EQ(Offers().size(), 2u);
  EXPECT_TRUE(menu->bNoThanks->gameObject().activeSelf());
  // The earlier fade took the decline's picture down, so making the object active again is not
  // enough: its alpha must be back at 1 as well.
  EXPECT_FLOAT_EQ(menu->bNoThanks->GetComponent<engine::Image>()->alpha(), 1);
}

TEST_F(BonusMenuTest, AfterAOneLevelBonusTheNewOfferStandsAlone) {
  BuildAt(2);
  // Must be set before the bonus is taken, since the grant reads it. With one level the bonus ends
  // at the next win, so the new offer follows the old one with no offerless visit between them to
  // clear the buttons.
  menu->persistence = 1;
  Take(*Offers()[0], Advert::Result::Reward);
  driver.RunFor(0.6f);
  home->bPlay->Click();
  driver.RunFrames(1);
  flow->Win();
  flow->SetState(States::Home);
  driver.RunFrames(1);
  ASSERT_TRUE(OfferShown());
  EXPECT_EQ(Offers().size(), 2u) << "no button of the last offer is left";
  for (const game::BonusButton* button : Offers()) EXPECT_TRUE(button->bActivate->interactable());
  EXPECT_EQ(menu->bonusBtn().size(), 2u);
}

TEST_F(BonusMenuTest, AnExcludedBonusIsNeverOffered) {
  // Overwrites the plain Map1 written in SetUp, so it must come before the build. Three of the
  // four bonuses are refused, which leaves a single button and not a pair.
  WriteExcludingMap("Map1", {"Giant", "Fire", "Dog"});
  BuildAt(2);
  EXPECT_EQ(OfferedKeys(), Strings{"Duck"});
}

TEST_F(BonusMenuTest, WithEveryAllowedBonusOwnedTheMenuHides) {
  WriteExcludingMap("Map1", {"Giant", "Fire", "Dog"});
  // The registry reads the store when it starts, so the value has to be there before BuildAt.
  // Owning Duck for ever removes the last bonus this map would allow.
  Store().SetInt("BONUSDuck", -1);
  BuildAt(2);
  ASSERT_EQ(CurrentMapName(), "Map1");
  EXPECT_FALSE(OfferShown());
  EXPECT_TRUE(PlayShown());
}

}  // namespace
