/*
 * Runs the skin showroom, where hair styles and jerseys are two rows handled by the same code
 * through RowOf. A row has an item shown, which the arrows move, and an item worn, which follows
 * only when the shown one is unlocked. Browse slides the strip, moves the shown index and calls
 * IsUnlock, which sets the lock and claim button, dresses the player and stores the choice. Claim
 * unlocks an item after a rewarded advert and then takes the same path, and WearStored jumps both
 * rows to what the store holds.
 */
#include "game/menus/UISkin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/frame/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/core/Cam.h"
#include "game/core/DataManager.h"
#include "game/core/Game.h"
#include "game/court/Player.h"
#include "game/services/VantorManager.h"

namespace game {

namespace {
void Show(std::vector<engine::Ref<engine::GameObject>>& items, int index, bool shown) {
  // An index outside the list is ignored, so a list shorter than its row leaves items unseen
  // instead of reading past its end.
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  VantorBehaviour::With(items[index], [shown](engine::GameObject& item) { item.SetActive(shown); });
}

template <class T>
void ShowObject(const engine::Ref<T>& part, bool shown) {
  VantorBehaviour::With(part, [shown](T& found) { found.gameObject().SetActive(shown); });
}

// A short list of items leaves the missing ones unseen; say so once, naming the list.
void CheckCount(const std::string& owner, const char* field,
                const std::vector<engine::Ref<engine::GameObject>>& items, int needed) {
  if (static_cast<int>(items.size()) >= needed) return;
  engine::Log::Error(owner + ": " + field + " has " + std::to_string(items.size()) +
                     " entries; the row has " + std::to_string(needed) + " items");
}

void OnClick(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  // Capturing `action` by reference relies on With running its callback before it returns.
  VantorBehaviour::With(button, [&action](engine::Button& b) { b.onClick.Add(std::move(action)); });
}
}  // namespace

void UISkin::Reflect(engine::TypeBuilder<UISkin>& t) {
  t.Field("bBack", &UISkin::bBack)
      .Field("SceneSkin", &UISkin::SceneSkin)
      .Field("LineHair", &UISkin::LineHair)
      .Field("LineJersey", &UISkin::LineJersey)
      .Field("btLeftHair", &UISkin::btLeftHair)
      .Field("btRightHair", &UISkin::btRightHair)
      .Field("btLeftJersey", &UISkin::btLeftJersey)
      .Field("btRightJersey", &UISkin::btRightJersey)
      .Field("btClaimHair", &UISkin::btClaimHair)
      .Field("btClaimJersey", &UISkin::btClaimJersey)
      .Field("LockHair", &UISkin::LockHair)
      .Field("LockJersey", &UISkin::LockJersey)
      .Field("HairStyle", &UISkin::HairStyle)
      .Field("JerseyStyle", &UISkin::JerseyStyle);
}

// The values must follow the order of Row's members. The first two are both plain ints, so
// swapping them would still compile and mix up the shown and the worn item. The members are
// references, so a write through the row changes this screen's own fields.
UISkin::Row UISkin::RowOf(bool isHair) {
  if (isHair)
    return {hair,        hairOnPlayer, kHairStyles, btLeftHair, btRightHair,
            btClaimHair, LockHair,     HairStyle,   LineHair};
  return {jersey,        jerseyOnPlayer, kJerseys,    btLeftJersey, btRightJersey,
          btClaimJersey, LockJersey,     JerseyStyle, LineJersey};
}

void UISkin::Start() {
  CheckCount(gameObject().Path(), "UISkin.HairStyle", HairStyle, kHairStyles);
  CheckCount(gameObject().Path(), "UISkin.JerseyStyle", JerseyStyle, kJerseys);
  // One index picks both the preview card here and the model on the player, so the player's lists
  // need as many entries as the strips.
  if (const Player* runner = player()) {
    CheckCount(runner->gameObject().Path(), "Player.HairStyle", runner->HairStyle, kHairStyles);
    CheckCount(runner->gameObject().Path(), "Player.JerseyStyle", runner->JerseyStyle, kJerseys);
  }
  OnClick(bBack, [] { With(GAME, [](Game& flow) { flow.SetState(Game::States::Home); }); });
  OnClick(btLeftHair, [this] { Browse(true, -1); });
  OnClick(btRightHair, [this] { Browse(true, +1); });
  OnClick(btLeftJersey, [this] { Browse(false, -1); });
  OnClick(btRightJersey, [this] { Browse(false, +1); });
  OnClick(btClaimHair, [this] { Claim(true); });
  OnClick(btClaimJersey, [this] { Claim(false); });
}

void UISkin::Display() {
  AMenu::Display();
  // The showroom is switched along with the screen's own object, here and in Hide.
  With(SceneSkin, [](engine::GameObject& showroom) { showroom.SetActive(true); });
  With(CAM, [](Cam& rig) { rig.CamSkin(); });
}

void UISkin::Hide() {
  AMenu::Hide();
  With(SceneSkin, [](engine::GameObject& showroom) { showroom.SetActive(false); });
}

void UISkin::Browse(bool isHair, int add) {
  Row row = RowOf(isHair);
  const int next = row.shown + add;
  // The rows do not wrap around: with nine hair styles, a step right from item 8 does nothing.
  if (next < 0 || next >= row.count) return;
  // ChangeElement needs the index from before the step and IsUnlock the one after it, so row.shown
  // changes between the two calls.
  ChangeElement(add, row.shown, row.left.get(), row.right.get(), row.previews, row.line.get());
  row.shown = next;
  IsUnlock(isHair);
}

void UISkin::Claim(bool isHair) {
  With(VANTORMANAGER, [this, isHair](Vantor::GameUtils::VantorManager& toolkit) {
    toolkit.adsManager->ShowRewarded([this, isHair](bool ok) {
      // An advert that does not end in a reward unlocks nothing.
      if (!ok) return;
      With(DATAMANAGER, [this, isHair](DataManager& data) {
        if (isHair)
          data.SetNumSkinHair(hair);
        else
          data.SetNumSkinJersey(jersey);
      });
      // Runs after the store is updated, because it reads the unlock back from there before it
      // removes the lock and dresses the player.
      IsUnlock(isHair);
    });
  });
}

// `value` is the item shown before the step and `add` the step, -1 or +1.
void UISkin::ChangeElement(int add, int value, engine::Button* bt1, engine::Button* bt2,
                           std::vector<engine::Ref<engine::GameObject>>& Tb,
                           engine::RectTransform* RtLine) {
  Show(Tb, value, false);
  Show(Tb, value + add, true);
  // The arrows are off during the slide: its end is worked out from the strip's current position,
  // so a step begun halfway would leave the strip between two cards.
  BtInteractable(bt1, bt2, false);
  // With no strip to slide, the cards have still been switched and the arrows come back at once.
  if (!RtLine) {
    BtInteractable(bt1, bt2, true);
    return;
  }
  // The completion runs half a second later, so it holds Refs and fetches the buttons again then.
  const engine::Ref<engine::Button> first = bt1;
  const engine::Ref<engine::Button> second = bt2;
  // The strip moves against the step: from x = 0, a step of +1 ends at -300, and a step of -1 from
  // there ends at 0.
  const float end = RtLine->anchoredPosition().x + add * -kCardWidth;
  engine::TweenManager::Of(engine::Engine::Current())
      .To(
          *RtLine, [RtLine] { return RtLine->anchoredPosition().x; },
          [RtLine](float x) {
            RtLine->SetAnchoredPosition({x, RtLine->anchoredPosition().y});
          },
          end, kSlideSeconds)
      .OnComplete([first, second] { BtInteractable(first.get(), second.get(), true); });
}

void UISkin::WearStored() {
  WearStored(true);
  WearStored(false);
}

void UISkin::WearStored(bool isHair) {
  Row row = RowOf(isHair);
  const int stored = StoredWorn(isHair);
  // Hiding comes before showing, so that a stored item that is already the one shown ends up
  // visible.
  Show(row.previews, row.shown, false);
  Show(row.previews, stored, true);
  With(row.line, [&row, stored](engine::RectTransform& line) {
    // Jumps without a tween, by the distance between the two items: from item 1 to item 3 the
    // strip moves by -600. This needs the old row.shown, which is why that is updated afterwards.
    const float x = line.anchoredPosition().x + (stored - row.shown) * -kCardWidth;
    line.SetAnchoredPosition({x, line.anchoredPosition().y});
  });
  row.shown = stored;
  IsUnlock(isHair);
}

int UISkin::StoredWorn(bool isHair) const {
  const DataManager* data = DATAMANAGER.get();
  if (!data) return 0;
  const int stored = isHair ? data->GetSkinHairWorn() : data->GetSkinJerseyWorn();
  const int count = isHair ? kHairStyles : kJerseys;
  // Item 0 needs no check, being the fallback itself; for the hair row, 1 to 8 are accepted if
  // unlocked.
  return stored > 0 && stored < count && Unlocked(isHair, stored) ? stored : 0;
}

bool UISkin::Unlocked(bool isHair, int index) const {
  if (index == 0) return true;
  const DataManager* data = DATAMANAGER.get();
  // Without the data manager, only item 0 counts as unlocked.
  if (!data) return false;
  // Exactly 1 in the store marks an unlocked item; any other value leaves it locked.
  return (isHair ? data->GetNumSkinHair(index) : data->GetNumSkinJersey(index)) == 1;
}

// Does more than test the lock: it brings the lock, the claim button, the player's look and the
// stored choice in line with the item shown.
void UISkin::IsUnlock(bool isHair) {
  Row row = RowOf(isHair);
  const bool available = Unlocked(isHair, row.shown);
  ShowObject(row.lock, !available);
  ShowObject(row.claim, !available);
  // Browsing onto a locked item leaves the player as is: wearing item 2 and looking at a locked
  // item 3, the player keeps item 2.
  if (!available) return;
  Player* runner = player();
  // The old item comes off before the new one goes on, so when both are the same it ends up
  // visible.
  if (runner) Show(isHair ? runner->HairStyle : runner->JerseyStyle, row.worn, false);
  // Compared before row.worn is overwritten, as afterwards the two are equal.
  const bool changed = row.worn != row.shown;
  row.worn = row.shown;
  if (runner) Show(isHair ? runner->HairStyle : runner->JerseyStyle, row.shown, true);
  // Only a real change is written, so dressing the player again in the same item leaves the store
  // untouched.
  if (changed) RememberWorn(isHair, row.worn);
}

void UISkin::RememberWorn(bool isHair, int index) {
  With(DATAMANAGER, [isHair, index](DataManager& data) {
    if (isHair)
      data.SetSkinHairWorn(index);
    else
      data.SetSkinJerseyWorn(index);
  });
}

void UISkin::BtInteractable(engine::Button* bt1, engine::Button* bt2, bool isActive) {
  // Either button may be null, and the other is still switched.
  for (engine::Button* button : {bt1, bt2})
    if (button) button->SetInteractable(isActive);
}

}  // namespace game
