/*
 * Rebuilds the row of offers on each Display: old buttons go, SetupUI fills the row, and the
 * buttons found are listed. The base SetupUI just refreshes which bonuses are allowed; a derived
 * menu adds its offers there through AddBonusBtn.
 */
#include "game/bonuses/BonusMenu.h"

#include "engine/core/GameObject.h"
#include "game/bonuses/BonusButton.h"
#include "game/bonuses/BonusModule.h"
#include "game/services/VantorManager.h"

namespace game {

void BonusMenu::Reflect(engine::TypeBuilder<BonusMenu>& t) {
  t.Field("bNoThanks", &BonusMenu::bNoThanks)
      .Field("_content", &BonusMenu::_content)
      .Field("_pfBonusButton", &BonusMenu::_pfBonusButton);
}

void BonusMenu::Start() {
  With(bNoThanks, [this](engine::Button& button) {
    button.onClick.Add([this] {
      With(VANTORMANAGER, [this](Vantor::GameUtils::VantorManager& toolkit) {
        // The level starts from the advert's callback, so the menu stays up until the advert
        // reports back.
        toolkit.adsManager->ShowInterstitial([this] {
          Hide();
          With(GAME, [](Game& flow) { flow.SetState(Game::States::Playing); });
        });
      });
    });
  });
}

void BonusMenu::Display() {
  AMenu::Display();
  CleanOldBonuses();
  SetupUI();
  _bonusBtn.clear();
  // Inactive children are skipped, which keeps buttons just retired by CleanOldBonuses out of the
  // list.
  if (engine::Transform* content = _content.get())
    for (BonusButton* button : content->gameObject().GetComponentsInChildren<BonusButton>(false))
      _bonusBtn.emplace_back(button);
}

void BonusMenu::Hide() {
  AMenu::Hide();
  CleanOldBonuses();
}

void BonusMenu::SetupUI() {
  BonusModule::Reset();
}

BonusButton* BonusMenu::AddBonusBtn(Bonus* bonus) {
  BonusButton* blueprint = _pfBonusButton.get();
  engine::Transform* content = _content.get();
  if (!blueprint || !content) return nullptr;
  engine::GameObject* copy =
      engine::GameObject::Instantiate(blueprint->gameObject(), &content->gameObject());
  copy->SetActive(true);
  auto* button = copy->GetComponent<BonusButton>();
  // Each offer's button has a name of its own ("bActivate1", "bActivate2"), so a script or a
  // test can take either.
  int shown = 0;
  // The copy was activated above and so counts itself: the first offer gets 1, the second 2.
  for (int i = 0; i < content->childCount(); ++i)
    shown += content->GetChild(i).gameObject().activeSelf();
  With(button->bActivate, [shown](engine::Button& activate) {
    activate.gameObject().name = "bActivate" + std::to_string(shown);
  });
  button->SetData(bonus);
  button->SetupUI();
  return button;
}

void BonusMenu::CleanOldBonuses() {
  engine::Transform* content = _content.get();
  if (!content) return;
  for (int i = 0; i < content->childCount(); ++i) {
    engine::GameObject& old = content->GetChild(i).gameObject();
    // Deactivated before Destroy so that a button still among the children is neither counted in
    // AddBonusBtn nor listed in Display.
    old.SetActive(false);
    engine::GameObject::Destroy(&old);
  }
}

}  // namespace game
