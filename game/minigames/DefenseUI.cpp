/*
 * Pulses a call to defend and replaces it with a random message after a steal. ShowCall switches
 * the overlay and the call together; TextSuccessDefense hides the call only, so the overlay stays
 * up to carry the message.
 */
#include "game/minigames/DefenseUI.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/minigames/MessagePop.h"

namespace game {

namespace {
constexpr std::array<const char*, 4> kSuccess = {"Great defense!", "Stolen!", "Nice steal!",
                                                 "Lockdown!"};
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.2f;
}  // namespace

void DefenseUI::Reflect(engine::TypeBuilder<DefenseUI>& t) {
  t.Field("DefendText", &DefenseUI::DefendText).Field("SuccessText", &DefenseUI::SuccessText);
}

void DefenseUI::Start() {
  With(DefendText, [](engine::Text& call) {
    // Grows to 1.2 times and shrinks back without end, 0.2 seconds each way.
    engine::TransformTweens::Scale(call.transform(), glm::vec3(kPulseScale), kPulseSeconds)
        .SetLoops(-1, engine::LoopType::Yoyo);
  });
}

void DefenseUI::ShowCall(bool shown) {
  gameObject().SetActive(shown);
  With(DefendText, [shown](engine::Text& call) { call.gameObject().SetActive(shown); });
}

void DefenseUI::TextSuccessDefense() {
  With(DefendText, [](engine::Text& call) { call.gameObject().SetActive(false); });
  With(SuccessText, [](engine::Text& text) {
    // Show does not set a starting scale, so without the reset a second message would begin
    // already enlarged.
    MessagePop::Reset(text);
    MessagePop::Show(text, kSuccess, engine::TweenTime::Game);
  });
}

}  // namespace game
