/*
 * Hands the game's component classes to the engine's registration, each paired with a text name.
 * RegisterGameTypes is one straight list without branches or a result, so its whole effect lies in
 * those calls. The registration is a template instantiated here with each class, which is why the
 * class headers are included. The includes are sorted by folder while the list keeps an order of
 * its own, so a new component needs a line in both places.
 */
#include "game/GameTypes.h"

#include "engine/assets/TypeBuilder.h"
#include "game/abilities/AbilityButton.h"
#include "game/abilities/AbilityManager.h"
#include "game/abilities/BehindTheBack.h"
#include "game/abilities/Coach.h"
#include "game/abilities/Jump.h"
#include "game/abilities/KillOpponent.h"
#include "game/abilities/MenuGame.h"
#include "game/abilities/PassAlly.h"
#include "game/abilities/ReverseDribble.h"
#include "game/abilities/Shock.h"
#include "game/abilities/ShootBasketBall.h"
#include "game/abilities/SuperDunk.h"
#include "game/bonuses/BMReward.h"
#include "game/bonuses/BasketDog.h"
#include "game/bonuses/BasketDuck.h"
#include "game/bonuses/BasketTurtle.h"
#include "game/bonuses/Bear.h"
#include "game/bonuses/BonusButton.h"
#include "game/bonuses/BonusMenu.h"
#include "game/bonuses/BonusModule.h"
#include "game/bonuses/Dog.h"
#include "game/bonuses/Duck.h"
#include "game/bonuses/ElectricBall.h"
#include "game/bonuses/ExcludeBonus.h"
#include "game/bonuses/FireBall.h"
#include "game/bonuses/Giant.h"
#include "game/bonuses/Hotdog.h"
#include "game/bonuses/IceBall.h"
#include "game/bonuses/Turtle.h"
#include "game/core/Cam.h"
#include "game/core/DataManager.h"
#include "game/core/DeveloperKeys.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/core/MapMain.h"
#include "game/core/ResourcesManager.h"
#include "game/core/SaveWarning.h"
#include "game/core/TutoGame.h"
#include "game/court/Ally.h"
#include "game/court/Ball.h"
#include "game/court/Character.h"
#include "game/court/CharacterAnimation.h"
#include "game/court/Detector.h"
#include "game/court/ExplosionDetector.h"
#include "game/court/Out.h"
#include "game/court/PanController.h"
#include "game/court/Player.h"
#include "game/court/PlayerFX.h"
#include "game/court/Public.h"
#include "game/menus/BackNavigation.h"
#include "game/menus/CurrentLevelUnlock.h"
#include "game/menus/MenuHome.h"
#include "game/menus/MenuLose.h"
#include "game/menus/MenuWin.h"
#include "game/menus/UIShinyEffect.h"
#include "game/menus/UISkin.h"
#include "game/menus/UI_BossProgress.h"
#include "game/minigames/DefenseUI.h"
#include "game/minigames/FreeThrow.h"
#include "game/minigames/FreeThrowUI.h"
#include "game/minigames/GaugeNeedle.h"
#include "game/minigames/GaugeStep.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/PointUI.h"
#include "game/minigames/UIScoring.h"
#include "game/opponents/Opponent.h"
#include "game/services/AdsManager.h"
#include "game/services/AdvertCard.h"
#include "game/services/NoInternetManager.h"
#include "game/services/SettingManager.h"
#include "game/services/SettingsPanelView.h"
#include "game/services/SoundManager.h"
#include "game/services/VantorManager.h"

namespace game {

// In every entry the text equals the class name without its namespace. It is a literal, not
// derived from the type, so renaming a class leaves its registered name unchanged until the
// literal is edited too. The compiler catches a misspelt class but not a misspelt text, so compare
// the two when adding an entry.
void RegisterGameTypes() {
  engine::RegisterComponent<Game>("Game");
  engine::RegisterComponent<Map>("Map");
  engine::RegisterComponent<MapMain>("MapMain");
  engine::RegisterComponent<DataManager>("DataManager");
  engine::RegisterComponent<ResourcesManager>("ResourcesManager");
  engine::RegisterComponent<Cam>("Cam");
  engine::RegisterComponent<DeveloperKeys>("DeveloperKeys");
  engine::RegisterComponent<SaveWarning>("SaveWarning");
  engine::RegisterComponent<TutoGame>("TutoGame");
  // The classes from the court headers run from here to Public. Player, Character, Ally and
  // Opponent each get an entry of their own: the list names concrete types one by one and leaves
  // nothing to be inferred from a related class.
  engine::RegisterComponent<Player>("Player");
  engine::RegisterComponent<PanController>("PanController");
  engine::RegisterComponent<PlayerFX>("PlayerFX");
  engine::RegisterComponent<Character>("Character");
  engine::RegisterComponent<Ball>("Ball");
  engine::RegisterComponent<Detector>("Detector");
  engine::RegisterComponent<ExplosionDetector>("ExplosionDetector");
  engine::RegisterComponent<Out>("Out");
  engine::RegisterComponent<CharacterAnimation>("CharacterAnimation");
  engine::RegisterComponent<Ally>("Ally");
  engine::RegisterComponent<Public>("Public");
  engine::RegisterComponent<Opponent>("Opponent");
  // The classes from the menus headers are split in two: three here, and five more from UISkin to
  // BackNavigation.
  engine::RegisterComponent<MenuHome>("MenuHome");
  engine::RegisterComponent<MenuLose>("MenuLose");
  engine::RegisterComponent<MenuWin>("MenuWin");
  // Listed beside the other menus, though its header lies in the abilities folder.
  engine::RegisterComponent<MenuGame>("MenuGame");
  engine::RegisterComponent<AbilityManager>("AbilityManager");
  engine::RegisterComponent<PassAlly>("PassAlly");
  engine::RegisterComponent<ReverseDribble>("ReverseDribble");
  engine::RegisterComponent<ShootBasketBall>("ShootBasketBall");
  engine::RegisterComponent<SuperDunk>("SuperDunk");
  engine::RegisterComponent<KillOpponent>("KillOpponent");
  engine::RegisterComponent<Jump>("Jump");
  engine::RegisterComponent<BehindTheBack>("BehindTheBack");
  engine::RegisterComponent<Shock>("Shock");
  engine::RegisterComponent<AbilityButton>("AbilityButton");
  engine::RegisterComponent<Coach>("Coach");
  // The minigame classes run from here to PointUI. GaugeStep and GaugeNeedle, like FreeThrow and
  // FreeThrowUI, are separate components with separate names.
  engine::RegisterComponent<GaugeStep>("GaugeStep");
  engine::RegisterComponent<UIScoring>("UIScoring");
  engine::RegisterComponent<Minigame>("Minigame");
  engine::RegisterComponent<DefenseUI>("DefenseUI");
  engine::RegisterComponent<GaugeNeedle>("GaugeNeedle");
  engine::RegisterComponent<FreeThrow>("FreeThrow");
  engine::RegisterComponent<FreeThrowUI>("FreeThrowUI");
  engine::RegisterComponent<PointUI>("PointUI");
  // Three of the classes from the bonuses headers stand here; the other fourteen run from Dog to
  // Bear below.
  engine::RegisterComponent<BonusMenu>("BonusMenu");
  engine::RegisterComponent<BMReward>("BMReward");
  engine::RegisterComponent<BonusButton>("BonusButton");
  engine::RegisterComponent<UISkin>("UISkin");
  engine::RegisterComponent<UIShinyEffect>("UIShinyEffect");
  engine::RegisterComponent<CurrentLevelUnlock>("CurrentLevelUnlock");
  // The underscore belongs to both the class and its registered name, unlike in UISkin and
  // UIShinyEffect.
  engine::RegisterComponent<UI_BossProgress>("UI_BossProgress");
  engine::RegisterComponent<BackNavigation>("BackNavigation");
  // Dog, Duck and Turtle are different classes from BasketDog, BasketDuck and BasketTurtle further
  // down, so an edit to one name of a pair does not affect the other.
  engine::RegisterComponent<Dog>("Dog");
  engine::RegisterComponent<Duck>("Duck");
  engine::RegisterComponent<Turtle>("Turtle");
  engine::RegisterComponent<BonusModule>("BonusModule");
  engine::RegisterComponent<ExcludeBonus>("ExcludeBonus");
  engine::RegisterComponent<Giant>("Giant");
  engine::RegisterComponent<FireBall>("FireBall");
  engine::RegisterComponent<IceBall>("IceBall");
  engine::RegisterComponent<ElectricBall>("ElectricBall");
  engine::RegisterComponent<BasketDog>("BasketDog");
  engine::RegisterComponent<BasketDuck>("BasketDuck");
  engine::RegisterComponent<BasketTurtle>("BasketTurtle");
  engine::RegisterComponent<Hotdog>("Hotdog");
  engine::RegisterComponent<Bear>("Bear");
  // These last seven classes live in a nested namespace, but their registered names leave it out.
  // A class of the same short name in another namespace would therefore ask for the same text, so
  // pick a distinct one when adding to either.
  engine::RegisterComponent<Vantor::GameUtils::SoundManager>("SoundManager");
  engine::RegisterComponent<Vantor::GameUtils::AdsManager>("AdsManager");
  engine::RegisterComponent<Vantor::GameUtils::SettingManager>("SettingManager");
  engine::RegisterComponent<Vantor::GameUtils::NoInternetManager>("NoInternetManager");
  engine::RegisterComponent<Vantor::GameUtils::VantorManager>("VantorManager");
  engine::RegisterComponent<Vantor::GameUtils::AdvertCard>("AdvertCard");
  engine::RegisterComponent<Vantor::GameUtils::SettingsPanelView>("SettingsPanelView");
}

}  // namespace game
