/*
 * Copies what the game shows at one moment into a GameView, so that its readers need not touch
 * live components. Read brings the session's census up to date first, then fills the view part by
 * part from the census lists and the game's shared GAME, DATAMANAGER and PLAYER references, which
 * may be null. The same view is written over again and again, so each part is cleared, reset or
 * marked not present when its source is gone.
 */
#include "app/GameView.h"

#include <algorithm>
#include <cmath>

#include "app/DumpCensus.h"
#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/frame/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/AbilityBase.h"
#include "game/abilities/AbilityButton.h"
#include "game/abilities/AbilityManager.h"
#include "game/abilities/MenuGame.h"
#include "game/core/DataManager.h"
#include "game/court/Ally.h"
#include "game/court/Ball.h"
#include "game/court/Player.h"
#include "game/menus/MenuWin.h"
#include "game/minigames/FreeThrow.h"
#include "game/minigames/FreeThrowUI.h"
#include "game/minigames/Minigame.h"
#include "game/minigames/UIScoring.h"

namespace app {
namespace {

const game::MenuGame* Hud(const game::Game* flow) {
  return flow ? flow->menuGame.get() : nullptr;
}

void ReadMap(const game::Game* flow, GameView::Map& map) {
  // When present is false, kind and name keep what an earlier look wrote, so present has to be
  // read first.
  map.present = flow && flow->map;
  if (!map.present) return;
  map.kind = flow->map->minigame;
  map.name = flow->map->gameObject().name;
}

void ReadButtons(const DumpCensus& census, ReusedList<GameView::Button>& buttons) {
  buttons.clear();
  for (engine::Button* button : census.Of<engine::Button>()) {
    GameView::Button& seen = buttons.Add();
    seen.name = button->gameObject().name;
    seen.interactable = button->interactable();
    // Cleared first, so that a button without a RectTransform has no place, whatever the slot held
    // before.
    seen.screen.reset();
    if (auto* rect = button->GetComponent<engine::RectTransform>()) {
      const glm::vec2 centre = rect->screenRect().center();
      // Rounded to whole pixels: a centre at 623.6 is given as 624.
      seen.screen = glm::vec2(std::round(centre.x), std::round(centre.y));
    }
  }
}

void ReadFlags(const game::Player& runner, GameView::Player& player) {
  player.flagCount = 0;
  runner.VisitFlags([&](const char* name, bool raised) {
    // at() throws std::out_of_range if the runner reports more flags than the view has room for.
    player.flags.at(player.flagCount++) = {name, raised};
  });
  // Only the filled part is sorted, and by name: Raised finds a flag by binary search and needs
  // this order.
  std::sort(player.flags.begin(),
            player.flags.begin() + static_cast<std::ptrdiff_t>(player.flagCount),
            [](const GameView::Flag& a, const GameView::Flag& b) { return a.name < b.name; });
}

void ReadPlayer(const game::Player* runner, std::optional<GameView::Player>& player) {
  if (!runner) return player.reset();
  // A player already in the view is written over in place; a new one is made only when the last
  // look had none.
  if (!player) player.emplace();
  ReadFlags(*runner, *player);
  player->forward = runner->transform().forward();
  player->life = runner->life();
  player->position = runner->transform().position();
  player->speed = runner->Speed();
  player->t = runner->t();
}

void ReadBall(const game::Player* runner, GameView::Ball& seen) {
  const game::Ball* ball = runner ? runner->ball.get() : nullptr;
  // Without a ball the other fields keep their old values and mean nothing.
  seen.present = ball;
  if (!ball) return;
  const engine::Transform* parent = ball->transform().parent();
  seen.held = ball->held();
  seen.hasParent = parent;
  // The path is written only under a parent; for a free ball the old text stays, so hasParent has
  // to be asked first.
  if (parent) parent->gameObject().WritePath(seen.parent);
  seen.position = ball->transform().position();
  seen.shown = ball->gameObject().activeInHierarchy();
}

std::optional<glm::vec3> HoopOf(const game::Player* runner) {
  // The hoop's place is worked out by the ball, and asked for only when the runner has both a ball
  // and a posDunk.
  if (!runner || !runner->ball || !runner->posDunk) return std::nullopt;
  return runner->ball->HoopPoint();
}

void ReadAllies(const DumpCensus& census, std::vector<glm::vec3>& allies) {
  allies.clear();
  for (game::Ally* ally : census.Of<game::Ally>()) allies.push_back(ally->transform().position());
}

void ReadOpponents(const DumpCensus& census, ReusedList<GameView::Opponent>& opponents) {
  opponents.clear();
  for (game::Opponent* opponent : census.Of<game::Opponent>()) {
    GameView::Opponent& seen = opponents.Add();
    seen.canMove = opponent->CanMove();
    seen.down = opponent->IsDown();
    seen.kind = opponent->typeDefense();
    seen.name = opponent->gameObject().name;
    seen.position = opponent->transform().position();
    seen.tag = opponent->gameObject().tag;
  }
}

void ReadObstacles(const game::Game* flow, const DumpCensus& census,
                   ReusedList<GameView::Obstacle>& obstacles) {
  obstacles.clear();
  // Cleared before this test, so that without a map the list is empty and not that of the last
  // level.
  if (!flow || !flow->map) return;
  const engine::GameObject& map = flow->map->gameObject();
  for (engine::BoxCollider* box : census.Of<engine::BoxCollider>()) {
    const engine::GameObject& prop = box->gameObject();
    // The census lists the box colliders of the whole scene; only those tagged as obstacles and
    // placed under the current map count.
    if (prop.tag != "Obstacle" || !prop.IsChildOf(map)) continue;
    GameView::Obstacle& seen = obstacles.Add();
    // Half the collider's width, scaled to the world with the scale of its parents: a size of 4 at
    // scale 1.5 gives 3.
    seen.halfWidth = box->size.x * 0.5f * prop.transform().lossyScale().x;
    seen.name = prop.name;
    seen.position = prop.transform().position();
  }
}

// The button that drives `ability`, or null.
const game::AbilityButton* ButtonOf(const game::MenuGame* hud, const game::AbilityBase& ability) {
  if (!hud) return nullptr;
  // Compared by address, so two abilities of the same type are not mixed up. Empty entries are
  // skipped, and the first match wins.
  for (const auto& button : hud->abilityButtons)
    if (button && button->ability.get() == &ability) return button.get();
  return nullptr;
}

void ReadAbilityButton(const game::AbilityButton* button,
                       std::optional<GameView::AbilityButton>& seen) {
  if (!button) return seen.reset();
  if (!seen) seen.emplace();
  const engine::Button* clickable = button->BAbility();
  // The icon is cleared when there is no image, or the one from an earlier look would stay.
  if (button->_iUnLocked)
    seen->icon = button->_iUnLocked->sprite();
  else
    seen->icon.clear();
  seen->interactable = clickable && clickable->interactable();
  seen->shown = button->gameObject().activeInHierarchy();
}

void ReadAbilities(const game::Game* flow, const game::Player* runner,
                   ReusedList<GameView::Ability>& abilities) {
  abilities.clear();
  if (!runner || !runner->abilityManager) return;
  for (const auto& entry : runner->abilityManager->abilities) {
    const game::AbilityBase* ability = entry.get();
    // Empty entries are left out, so a place in this list need not be the same place in the
    // manager's.
    if (!ability) continue;
    GameView::Ability& seen = abilities.Add();
    // Without a HUD, or without a button for this ability, the entry is still listed but its
    // button is empty.
    ReadAbilityButton(ButtonOf(Hud(flow), *ability), seen.button);
    seen.ready = ability->canUse();
    seen.type = ability->abilityType;
    seen.unlocked = ability->isUnlocked;
  }
}

}  // namespace

bool GameView::Player::Raised(std::string_view flag) const {
  // Slots past flagCount may hold leftovers or nothing, so the search ends there.
  const auto end = flags.begin() + static_cast<std::ptrdiff_t>(flagCount);
  const auto found = std::lower_bound(flags.begin(), end, flag,
                                      [](const Flag& a, std::string_view b) { return a.name < b; });
  // lower_bound gives the first name not less than the one asked for, so the name still has to be
  // compared. A flag that is not in the list counts as not raised.
  return found != end && found->name == flag && found->raised;
}

void GameView::Read(GameSession& session) {
  DumpCensus& census = session.census();
  // Has to come before the readers below: they follow the pointers in the census lists, which must
  // match the scene as it stands.
  census.Update(session.engine());
  const engine::Clock& clock = session.engine().clock();
  const game::Game* flow = game::VantorBehaviour::GAME.get();
  const game::DataManager* data = game::VantorBehaviour::DATAMANAGER.get();
  const game::Player* runner = game::VantorBehaviour::PLAYER.get();
  state = flow ? flow->state() : game::Game::States::None;
  // A paused clock reads as scale 0, whatever scale is set on it.
  timeScale = clock.paused() ? 0.0f : clock.timeScale();
  time = clock.frameTime();
  // DelayedView measures its delay on this time, so slow motion in the game does not stretch a
  // player's reaction time.
  realTime = clock.unscaledTime();
  level = data ? data->GetLevel() : game::DataManager::DEFAULT_LEVEL;
  ReadMap(flow, map);
  ReadButtons(census, buttons);
  ReadPlayer(runner, player);
  ReadBall(runner, ball);
  hoop = HoopOf(runner);
  ReadAllies(census, allies);
  ReadOpponents(census, opponents);
  ReadObstacles(flow, census, obstacles);
  ReadAbilities(flow, runner, abilities);
  gauge = ReadGauge();
  minigame = ReadMinigame();
  ReadFreeThrow(freeThrow);
}

std::optional<GameView::Gauge> GameView::ReadGauge() {
  const game::MenuGame* hud = Hud(game::VantorBehaviour::GAME.get());
  const game::UIScoring* scoring = hud ? hud->uiScoring.get() : nullptr;
  if (!scoring) return std::nullopt;
  // quality is what the needle's present angle would score, while lastQuality is kept by the gauge
  // itself.
  return Gauge{.angle = scoring->FoldedAngle(),
               .isPlaying = scoring->isPlaying,
               .lastQuality = scoring->lastQuality(),
               .quality = scoring->QualityAt(scoring->FoldedAngle())};
}

GameView::Minigame GameView::ReadMinigame() {
  const game::Game* flow = game::VantorBehaviour::GAME.get();
  const game::MenuWin* screen = flow ? flow->menuWin.get() : nullptr;
  const game::Minigame* panel = screen ? screen->minigame.get() : nullptr;
  // A panel that is missing or hidden gives a default view, so nothing of a hidden minigame gets
  // out.
  if (!panel || !panel->gameObject().activeInHierarchy()) return {};
  const engine::Image* fill = panel->BarUnlockFillamount.get();
  return {.shown = true,
          .fill = fill ? fill->fillAmount() : panel->progress(),
          .target = panel->target(),
          .inWindow = panel->canUnlock()};
}

void GameView::ReadFreeThrow(FreeThrow& series) {
  const game::Game* flow = game::VantorBehaviour::GAME.get();
  const bool level = flow && flow->map && flow->map->minigame == game::Map::TypeGame::FreeThrow;
  // The map is searched only on a free-throw level, so other levels do not pay for a walk at each
  // look.
  const game::FreeThrow* shots =
      level ? flow->map->GetComponentInChildren<game::FreeThrow>(true) : nullptr;
  // When false, the rest of the series is left from an earlier look and is not to be read.
  series.present = shots;
  if (!shots) return;
  const game::FreeThrowUI* overlay = Hud(flow) ? Hud(flow)->freeThrowUI.get() : nullptr;
  series.spot = shots->currentPosIndex();
  series.shots = shots->results.size();
  series.hits = shots->Hits();
  series.misses = shots->Misses();
  // Cleared even without an overlay, so old markers do not stay; the overlay is then asked for
  // each marker by its index.
  series.markers.clear();
  if (overlay)
    for (int i = 0; i < static_cast<int>(overlay->pointUis.size()); ++i)
      series.markers.Add() = overlay->MarkerState(i);
  series.aiming = shots->aiming();
  // Aiming alone is not enough: the overlay has to be there and show its shoot button, as a player
  // could not press it otherwise.
  series.canShoot = shots->aiming() && overlay && overlay->ShootButtonShown();
  series.aimError = shots->AimError();
}

}  // namespace app
