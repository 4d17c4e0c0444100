/*
 * Copies the simulated provider's card to the UI in LateUpdate and sends the close button's click
 * back to that provider. The provider is looked up afresh on each use, so one swapped on the
 * manager is picked up without further wiring.
 */
#include "game/services/AdvertCard.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/services/AdsManager.h"
#include "game/services/SimulatedAdProvider.h"
#include "game/services/VantorManager.h"

namespace Vantor::GameUtils {

void AdvertCard::Reflect(engine::TypeBuilder<AdvertCard>& t) {
  t.Field("panel", &AdvertCard::panel)
      .Field("title", &AdvertCard::title)
      .Field("countdown", &AdvertCard::countdown)
      .Field("bClose", &AdvertCard::bClose);
}

SimulatedAdProvider* AdvertCard::Provider() const {
  VantorManager* toolkit = VantorManager::instance.get();
  if (!toolkit || !toolkit->adsManager) return nullptr;
  // Gives null when the manager holds another kind of provider, which LateUpdate treats as no card
  // and hides the panel.
  return dynamic_cast<SimulatedAdProvider*>(&toolkit->adsManager->provider());
}

void AdvertCard::Start() {
  if (!bClose) return;
  bClose->onClick.Add([this] { Close(); });
}

void AdvertCard::Close() {
  if (SimulatedAdProvider* provider = Provider()) provider->Close();
}

void AdvertCard::LateUpdate() {
  const SimulatedAdProvider* provider = Provider();
  const bool visible = provider && provider->card().visible;
  if (panel && panel->activeSelf() != visible) panel->SetActive(visible);
  if (!visible) return;
  const SimulatedAdProvider::Card& card = provider->card();
  if (title) title->SetText(card.title);
  // Rounded up, so 4.2 seconds left reads "5 s" and "0 s" appears only when no time remains.
  if (countdown)
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(card.secondsLeft))) + " s");
  if (bClose && bClose->gameObject().activeSelf() != card.closable)
    bClose->gameObject().SetActive(card.closable);
}

}  // namespace Vantor::GameUtils
