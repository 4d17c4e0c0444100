/*
 * Draws up to two random bonuses that are allowed but not owned and grants each after a completed
 * rewarded advert. The home play button and this offer take turns: showing the offer hides play,
 * and closing it or fading out the decline button brings play back. The base menu's display calls
 * back into the setup here, which creates the buttons.
 */
#include "game/bonuses/BMReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/Image.h"
#include "game/bonuses/Bonus.h"
#include "game/bonuses/BonusButton.h"
#include "game/bonuses/BonusModule.h"
#include "game/core/DataManager.h"
#include "game/menus/MenuHome.h"
#include "game/services/VantorManager.h"

namespace game {

namespace {
const glm::vec4 kTakenColour{0, 1, 0, 1};
}

void BMReward::Reflect(engine::TypeBuilder<BMReward>& t) {
  t.Inherit<BonusMenu>().Field("persistence", &BMReward::persistence);
}

void BMReward::Display() {
  // Play is hidden before the base display because that call may find nothing to offer and hide
  // the menu again; hiding play afterwards would leave neither on screen.
  ShowPlay(false);
  ShowDecline();
  BonusMenu::Display();
  const DataManager* data = dataManager();
  const int level = data ? data->GetLevel() : DataManager::DEFAULT_LEVEL;
  // The owned bonuses are read after the base display, which has just recomputed what the map
  // allows, so an owned bonus the map excludes does not block the offer.
  if (level == 1 || !BonusModule::GetActiveBonuses().empty()) Hide();
}

void BMReward::Hide() {
  BonusMenu::Hide();
  ShowPlay(true);
}

void BMReward::SetupUI() {
  // The base setup refreshes the allowed list and must come before the unowned bonuses are read
  // from it.
  BonusMenu::SetupUI();
  std::vector<Bonus*> left = BonusModule::GetInactiveBonuses();
  if (left.empty()) {
    Hide();
    return;
  }
  for (int i = 0; i < kOffers && !left.empty(); ++i) {
    const int drawn = engine::Random::Range(0, static_cast<int>(left.size()));
    Bonus* bonus = left[drawn];
    engine::Log::Debug(bonus->key);
    Offer(bonus);
    // Removing the drawn bonus prevents a duplicate offer: with three left, the first draw picks
    // index 0 to 2 and the second 0 or 1.
    left.erase(left.begin() + drawn);
  }
}

void BMReward::Offer(Bonus* bonus) {
  BonusButton* button = AddBonusBtn(bonus);
  if (!button) return;
  engine::Ref<BonusButton> offered = button;
  engine::Ref<Bonus> taken = bonus;
  With(button->bActivate, [this, offered, taken](engine::Button& activate) {
    activate.onClick.Add([this, offered, taken] {
      With(VANTORMANAGER, [this, offered, taken](Vantor::GameUtils::VantorManager& toolkit) {
        toolkit.adsManager->ShowRewarded([this, offered, taken](bool ok) {
          if (!ok) return;
          With(offered, [this](BonusButton& b) {
            b.UnlockBonus(persistence);
            With(b.bActivate, [](engine::Button& activate) {
              if (auto* image = activate.GetComponent<engine::Image>())
                image->SetColor(kTakenColour);
            });
          });
          OnClickBonus();
          // The bonus is switched on right after the reward instead of waiting for the next change
          // to Playing.
          With(taken, [](Bonus& b) { b.Activate(); });
        });
      });
    });
  });
}

void BMReward::OnClickBonus() {
  engine::Button* decline = bNoThanks.get();
  // With the decline button already gone, an earlier reward has brought play back and there is
  // nothing left to fade.
  if (!decline || !decline->gameObject().activeInHierarchy()) return;
  auto* image = decline->GetComponent<engine::Image>();
  if (!image) {
    decline->gameObject().SetActive(false);
    ShowPlay(true);
    return;
  }
  engine::Ref<engine::Button> fading = decline;
  engine::ValueTweens::Fade(
      *image, [image] { return image->color(); },
      [image](const glm::vec4& colour) { image->SetColor(colour); }, 0.0f, kDeclineFadeSeconds)
      .SetEase(engine::EaseType::Linear)
      .OnComplete([fading] {
        With(fading, [](engine::Button& b) { b.gameObject().SetActive(false); });
        ShowPlay(true);
      });
}

void BMReward::ShowPlay(bool shown) {
  const Game* flow = GAME.get();
  if (!flow) return;
  With(flow->menuHome, [shown](MenuHome& home) {
    With(home.bPlay, [shown](engine::Button& play) { play.gameObject().SetActive(shown); });
  });
}

// A decline faded out by an earlier offer comes back whole.
void BMReward::ShowDecline() {
  engine::Button* decline = bNoThanks.get();
  if (!decline) return;
  decline->gameObject().SetActive(true);
  if (auto* image = decline->GetComponent<engine::Image>()) {
    // An unfinished fade would keep lowering the alpha and finally hide the button, so it is
    // stopped before the alpha is restored.
    engine::TweenManager::Of(engine::Engine::Current()).Kill(*image, false);
    image->SetAlpha(1);
  }
}

}  // namespace game
