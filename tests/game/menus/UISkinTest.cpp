/*
 * Drives the hair and jersey rows of the skin screen through button clicks and simulated frames,
 * and checks that three things agree: the index a row shows, where its strip rests, and which item
 * the player wears. SetUp builds services, scene, player items and screen, then switches to the
 * Skin state, so a test body starts with the screen open and both rows on item 0. Tests set
 * unlocks through the saved data, and queue an advert's result before pressing a claim button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/SpineFixture.h"
#include "game/menus/UISkin.h"
#include "game/services/AdsManager.h"
#include "game/services/ScriptedAdProvider.h"
#include "game/services/SoundManager.h"
#include "game/services/VantorManager.h"

namespace {

using States = game::Game::States;
using Advert = Vantor::GameUtils::ScriptedAdProvider;
using Objects = std::vector<engine::Ref<engine::GameObject>>;

// The spine with the toolkit, a player wearing nine hair styles and four jerseys (item 0 on),
// and a skin screen with its strips, arrows, claims, padlocks, previews and a showroom.
class UISkinTest : public testing_game::SpineFixture {
 protected:
  // The screen is wired and handed to flow before the state changes to Skin, because that change
  // is what opens it and shows the showroom.
  void SetUp() override {
    SpineFixture::SetUp();
    WriteMaps(1);
    auto* toolkit = engine.scene().CreateObject("Toolkit");
    toolkit->AddComponent<Vantor::GameUtils::SoundManager>();
    ads = toolkit->AddComponent<Vantor::GameUtils::AdsManager>();
    toolkit->AddComponent<Vantor::GameUtils::VantorManager>();
    BuildScene(1);
    player->HairStyle = Items(player->gameObject(), "Hair", game::UISkin::kHairStyles);
    player->JerseyStyle = Items(player->gameObject(), "Jersey", game::UISkin::kJerseys);
    BuildSkinScreen();
    driver.RunFrames(1);
    flow->SetState(States::Skin);
    driver.RunFrames(1);
  }

  // `count` children named prefix0.., only the first shown.
  Objects Items(engine::GameObject& parent, const std::string& prefix, int count) {
    Objects items;
    for (int i = 0; i < count; ++i) {
      auto* item =
          parent.AddChild(std::make_unique<engine::GameObject>(prefix + std::to_string(i)));
      // This makes ShownIndex answer 0 at the start; with every item active it would answer -2.
      item->SetActive(i == 0);
      items.emplace_back(item);
    }
    return items;
  }

  engine::GameObject* Part(const std::string& name) {
    return skinObject->AddChild(std::make_unique<engine::GameObject>(name));
  }
  engine::Button* ButtonPart(const std::string& name) {
    return Part(name)->AddComponent<engine::Button>();
  }
  engine::Image* HiddenImage(const std::string& name) {
    engine::GameObject* part = Part(name);
    part->SetActive(false);
    return part->AddComponent<engine::Image>();
  }

  void BuildSkinScreen() {
    skinObject = engine.scene().CreateObject("UISkin");
    skinObject->SetActive(false);
    skin = skinObject->AddComponent<game::UISkin>();
    skin->bBack = ButtonPart("bBack");
    skin->btLeftHair = ButtonPart("btLeftHair");
    skin->btRightHair = ButtonPart("btRightHair");
    skin->btLeftJersey = ButtonPart("btLeftJersey");
    skin->btRightJersey = ButtonPart("btRightJersey");
    skin->btClaimHair = ButtonPart("btClaimHair");
    skin->btClaimJersey = ButtonPart("btClaimJersey");
    // Item 0 is free, so the claim buttons start hidden just as the padlocks do.
    skin->btClaimHair->gameObject().SetActive(false);
    skin->btClaimJersey->gameObject().SetActive(false);
    skin->LockHair = HiddenImage("LockHair");
    skin->LockJersey = HiddenImage("LockJersey");
    skin->LineHair = Part("LineHair")->AddComponent<engine::RectTransform>();
    skin->LineJersey = Part("LineJersey")->AddComponent<engine::RectTransform>();
    // The previews hang under the strip and are a separate set from the items on the player, so a
    // locked item can be shown here while the player keeps wearing another.
    skin->HairStyle = Items(skin->LineHair->gameObject(), "PreviewHair", game::UISkin::kHairStyles);
    skin->JerseyStyle =
        Items(skin->LineJersey->gameObject(), "PreviewJersey", game::UISkin::kJerseys);
    showroom = engine.scene().CreateObject("Showroom");
    showroom->SetActive(false);
    skin->SceneSkin = showroom;
    flow->menuSkin = skin;
  }

  engine::GameObject* skinObject = nullptr;
  game::UISkin* skin = nullptr;
  Vantor::GameUtils::AdsManager* ads = nullptr;
  engine::GameObject* showroom = nullptr;

  void Press(engine::Ref<engine::Button>& button) { button->Click(); }
  // Presses an arrow and lets the strip finish its slide.
  void Step(engine::Ref<engine::Button>& arrow) {
    Press(arrow);
    // A press during a slide is ignored, so without this wait the next Step in a loop would be
    // lost.
    driver.RunFor(0.6f);
  }
  float StripX(const engine::Ref<engine::RectTransform>& line) const {
    return line->anchoredPosition().x;
  }
  // Answers -1 when nothing is active. With items 2 and 5 active it goes to 2, then to -2, and
  // stays there because -2 is not -1. Neither negative equals a real index, so an item left on
  // from the previous look fails a test just as a wrong item does.
  static int ShownIndex(const Objects& items) {
    int shown = -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
      if (items[i]->activeSelf()) shown = shown == -1 ? i : -2;  // -2: more than one
    return shown;
  }
  int HairWorn() const { return ShownIndex(player->HairStyle); }
  int JerseyWorn() const { return ShownIndex(player->JerseyStyle); }
  bool HairLocked() const {
    return skin->LockHair->gameObject().activeSelf() &&
           skin->btClaimHair->gameObject().activeSelf();
  }
  void QueueAdvert(Advert::Result result) {
    // The cast to a reference throws if the provider is of another type, so a test stops here
    // instead of going on with no result queued.
    dynamic_cast<Advert&>(ads->provider()).Queue({result, 0.1f});
  }
};

TEST_F(UISkinTest, OpeningShowsTheShowroom) {
  EXPECT_TRUE(showroom->activeSelf());
  // The showroom is a scene object of its own, not a child of the screen, so closing the screen
  // has to hide it separately.
  Press(skin->bBack);
  EXPECT_EQ(flow->state(), States::Home);
  EXPECT_FALSE(showroom->activeSelf());
  EXPECT_FALSE(skinObject->activeSelf());
}

// Picks a row and gives the index of its final item: nine hair styles end at 8, four jerseys at 3.
struct EndCase {
  bool hair;
  int last;
};

class UISkinEndTest : public UISkinTest, public testing::WithParamInterface<EndCase> {};

TEST_P(UISkinEndTest, RightOnTheLastItemDoesNothing) {
  auto& right = GetParam().hair ? skin->btRightHair : skin->btRightJersey;
  auto& line = GetParam().hair ? skin->LineHair : skin->LineJersey;
  const Objects& previews = GetParam().hair ? skin->HairStyle : skin->JerseyStyle;
  // Nothing is unlocked in this test, so reaching the end also shows that locks do not stop
  // browsing.
  for (int i = 0; i < GetParam().last; ++i) Step(right);
  const float x = StripX(line);
  EXPECT_FLOAT_EQ(x, -game::UISkin::kCardWidth * GetParam().last);
  // One press too many: for hair the strip rests at -8 card widths, and an accepted step would
  // take it to -9.
  Step(right);
  EXPECT_EQ(GetParam().hair ? skin->hairShown() : skin->jerseyShown(), GetParam().last);
  EXPECT_FLOAT_EQ(StripX(line), x);
  EXPECT_EQ(ShownIndex(previews), GetParam().last);
  // The arrow is not disabled at the end of the row; the press is accepted and simply changes
  // nothing.
  EXPECT_TRUE(right->interactable());
}

INSTANTIATE_TEST_SUITE_P(Rows, UISkinEndTest, testing::Values(EndCase{true, 8}, EndCase{false, 3}));

// Without a stop at 0 the index would become -1 and the strip would slide to plus one card width.
TEST_F(UISkinTest, LeftOnTheFirstItemDoesNothing) {
  Step(skin->btLeftHair);
  EXPECT_EQ(skin->hairShown(), 0);
  EXPECT_FLOAT_EQ(StripX(skin->LineHair), 0);
}

TEST_F(UISkinTest, ALockedItemShowsThePadlockAndBrowsingBackDresses) {
  // With hair 2 as the only unlock, the walk 0, 1, 2, 1, 0 alternates between free and locked. The
  // player wears 0, 0, 2, 2, 0 along it: landing on an open item dresses at once, landing on a
  // locked one changes nothing.
  data->SetNumSkinHair(2);
  Step(skin->btRightHair);
  EXPECT_TRUE(HairLocked());
  EXPECT_EQ(HairWorn(), 0);
  Step(skin->btRightHair);
  EXPECT_FALSE(HairLocked());
  EXPECT_EQ(HairWorn(), 2);
  Step(skin->btLeftHair);
  EXPECT_TRUE(HairLocked());
  EXPECT_EQ(HairWorn(), 2) << "a locked item leaves the look alone";
  Step(skin->btLeftHair);
  EXPECT_FALSE(HairLocked());
  EXPECT_EQ(HairWorn(), 0);
  EXPECT_EQ(JerseyWorn(), 0);
}

TEST_F(UISkinTest, AClaimOnHairFiveStoresTheUnlockAndDressesThePlayer) {
  for (int i = 0; i < 5; ++i) Step(skin->btRightHair);
  ASSERT_TRUE(HairLocked());
  // The failed advert comes first and on the same button, so the second half also shows that the
  // claim can be tried again.
  QueueAdvert(Advert::Result::CloseEarly);
  Press(skin->btClaimHair);
  driver.RunFor(0.5f);
  EXPECT_TRUE(HairLocked()) << "an advert closed early unlocks nothing";
  EXPECT_EQ(data->GetNumSkinHair(5), 0);

  QueueAdvert(Advert::Result::Reward);
  Press(skin->btClaimHair);
  driver.RunFor(0.5f);
  EXPECT_EQ(data->GetNumSkinHair(5), 1);
  EXPECT_FALSE(HairLocked());
  EXPECT_EQ(HairWorn(), 5);
  // Guards the index that the claim writes: being off by one would unlock the neighbour.
  EXPECT_EQ(data->GetNumSkinHair(4), 0);
}

TEST_F(UISkinTest, ASecondArrowPressDuringTheSlideIsIgnored) {
  // The index changes at the press and the strip catches up afterwards, which is why both rows
  // read 1 before their slides have ended.
  Press(skin->btRightHair);
  driver.RunFor(0.2f);
  Press(skin->btRightHair);
  Press(skin->btLeftHair);
  EXPECT_EQ(skin->hairShown(), 1);
  Press(skin->btRightJersey);
  EXPECT_EQ(skin->jerseyShown(), 1) << "the other row stays usable";
  driver.RunFor(0.4f);
  EXPECT_FLOAT_EQ(StripX(skin->LineHair), -game::UISkin::kCardWidth);
  EXPECT_EQ(ShownIndex(skin->HairStyle), 1);
  // The block on presses has to end with the slide, or the row would stay stuck on this item.
  Step(skin->btRightHair);
  EXPECT_EQ(skin->hairShown(), 2);
}

TEST_F(UISkinTest, TheRowsKeepTheirPlaceWhenTheScreenOpensAgain) {
  // With only jersey 1 unlocked, two steps leave the row on locked jersey 2 while the player wears
  // 1. Reopening has to keep these two apart.
  data->SetNumSkinJersey(1);
  Step(skin->btRightJersey);
  Step(skin->btRightJersey);
  Press(skin->bBack);
  // No frame runs after this, so the row and its padlock must be right as soon as the state has
  // changed.
  flow->SetState(States::Skin);
  EXPECT_EQ(skin->jerseyShown(), 2);
  EXPECT_TRUE(skin->LockJersey->gameObject().activeSelf());
  EXPECT_EQ(JerseyWorn(), 1);
}

TEST_F(UISkinTest, TheChosenItemsAreRememberedAndWornAgain) {
  data->SetNumSkinHair(3);
  data->SetNumSkinJersey(1);
  for (int i = 0; i < 3; ++i) Step(skin->btRightHair);
  Step(skin->btRightJersey);
  EXPECT_EQ(data->GetSkinHairWorn(), 3);
  EXPECT_EQ(data->GetSkinJerseyWorn(), 1);
  Step(skin->btRightHair);
  EXPECT_EQ(data->GetSkinHairWorn(), 3) << "a locked item is not worn, so not remembered";

  // What a later launch finds in the store, turned to and worn; a locked or unknown item
  // falls back to the free one.
  struct Case {
    int stored, worn;
  };
  // The row stands on locked hair 4 when the loop begins. Hair 3 comes up twice, so it is restored
  // from 4 and later from 0. Of the stored values that fall back, 5 exists but is locked, 12 is
  // past the nine styles and -1 is below the range.
  for (const Case c : {Case{3, 3}, Case{0, 0}, Case{3, 3}, Case{5, 0}, Case{12, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored);
    data->SetSkinHairWorn(c.stored);
    skin->WearStored();
    EXPECT_EQ(skin->hairShown(), c.worn);
    EXPECT_EQ(HairWorn(), c.worn);
    EXPECT_EQ(ShownIndex(skin->HairStyle), c.worn);
    // Read without running a frame, so WearStored has to place the strip directly instead of
    // sliding it.
    EXPECT_FLOAT_EQ(StripX(skin->LineHair), -game::UISkin::kCardWidth * c.worn);
    EXPECT_FALSE(HairLocked());
    // A stored hair that cannot be worn must not drag the jersey back to its free item as well.
    EXPECT_EQ(JerseyWorn(), 1);
  }
}

}  // namespace
