/*
 * Shows the series' results on markers and links the shoot button to the map's FreeThrow. Enabling
 * resets the markers and adds two click listeners, one to throw and one to hide the button;
 * disabling removes them. FreeThrow calls back to show the button once an aim is ready and to
 * record each outcome. currentIndex names the marker that the next result fills.
 */
#include "game/minigames/FreeThrowUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/Game.h"
#include "game/core/Map.h"
#include "game/minigames/FreeThrow.h"

namespace game {

void FreeThrowUI::Reflect(engine::TypeBuilder<FreeThrowUI>& t) {
  t.Field("bShoot", &FreeThrowUI::bShoot)
      .Field("pointUis", &FreeThrowUI::pointUis)
      .Field("success", &FreeThrowUI::success)
      .Field("failure", &FreeThrowUI::failure)
      .Field("locked", &FreeThrowUI::locked)
      .Field("empty", &FreeThrowUI::empty);
}

void FreeThrowUI::Awake() {
  VantorBehaviour::Awake();
  // A short list is only reported: Mark ignores indexes that have no marker.
  if (pointUis.size() < kMarkers)
    engine::Log::Error(gameObject().Path() + ": FreeThrowUI pointUis holds " +
                       std::to_string(pointUis.size()) + " markers, expected " +
                       std::to_string(kMarkers));
}

FreeThrow* FreeThrowUI::MapFreeThrow() const {
  const Game* flow = game();
  return flow && flow->map ? flow->map->GetComponentInChildren<FreeThrow>(true) : nullptr;
}

// The button throws only for a map that has a series; a new series starts with the button
// hidden until its first aim line is drawn.
void FreeThrowUI::OnEnable() {
  Init();
  ShowShootButton(false);
  FreeThrow* series = MapFreeThrow();
  if (!series || !bShoot) return;
  // The listener holds a Ref instead of a raw pointer, since the series belongs to the map and may
  // go before the button does.
  engine::Ref<FreeThrow> bound = series;
  _throwListener = bShoot->onClick.Add(
      [bound] { With(bound, [](FreeThrow& shot) { shot.FreeThrowAction(); }); });
  _juiceListener = bShoot->onClick.Add([this] { ButtonJuice(); });
  _bound = true;
}

void FreeThrowUI::OnDisable() {
  // OnEnable can return before adding listeners, and then the tokens refer to nothing of this
  // session.
  if (!_bound) return;
  _bound = false;
  With(bShoot, [this](engine::Button& button) {
    button.onClick.Remove(_throwListener);
    button.onClick.Remove(_juiceListener);
  });
}

void FreeThrowUI::Init() {
  // Three shots are the fewest that can decide a series, so those markers start open.
  for (int i = 0; i < static_cast<int>(pointUis.size()); ++i) Mark(i, i < 3 ? empty : locked);
  currentIndex = 0;
}

void FreeThrowUI::ButtonJuice() {
  ShowShootButton(false);
}

void FreeThrowUI::ShowShootButton(bool shown) {
  With(bShoot, [shown](engine::Button& button) { button.gameObject().SetActive(shown); });
}

bool FreeThrowUI::ShootButtonShown() const {
  return bShoot && bShoot->gameObject().activeInHierarchy();
}

void FreeThrowUI::Mark(int index, const std::string& sprite) {
  if (index < 0 || index >= static_cast<int>(pointUis.size())) return;
  With(pointUis[static_cast<std::size_t>(index)],
       [&sprite](PointUI& marker) { marker.Show(sprite); });
}

// A miss opens the next locked shot; the bounds keep a marker that has just received its
// result from being reopened.
void FreeThrowUI::UpdateUI(bool lastResult, int nbSuccess, int nbFails) {
  Mark(currentIndex, lastResult ? success : failure);
  // For miss, hit, miss, the first result opens marker 3 and the third opens marker 4, before
  // currentIndex moves on.
  if (nbFails == 2 && currentIndex <= 3)
    Mark(4, empty);
  else if (nbFails == 1 && currentIndex <= 2)
    Mark(3, empty);
  ++currentIndex;
  // The final result stays visible for the delay before the board returns to its starting look.
  if (nbSuccess == FreeThrow::kShotsToDecide || nbFails == FreeThrow::kShotsToDecide ||
      currentIndex >= kMarkers)
    InvokeCallback(kResetDelay, [this] { Init(); });
}

std::string FreeThrowUI::MarkerState(int index) const {
  if (index < 0 || index >= static_cast<int>(pointUis.size()) ||
      !pointUis[static_cast<std::size_t>(index)])
    return "";
  const std::string& shown = pointUis[static_cast<std::size_t>(index)]->Shown();
  // The looks are compared by sprite name, so if two share one, the earlier test decides.
  if (shown == success) return "success";
  if (shown == failure) return "failure";
  if (shown == locked) return "locked";
  if (shown == empty) return "empty";
  return shown;
}

}  // namespace game
