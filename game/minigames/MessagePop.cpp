/*
 * Plays a short message on a text: a random entry fades in while it scales up, and the end of the
 * bounce starts the fade-out. With these durations the whole run takes one second.
 */
#include "game/minigames/MessagePop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

namespace {
constexpr float kFadeIn = 0.2f;
constexpr float kBounce = 0.5f;
constexpr float kFadeOut = 0.5f;
constexpr float kBounceScale = 1.35f;
const glm::vec2 kHigh{0, 1200};
}  // namespace

void MessagePop::Reset(engine::Text& text) {
  text.SetText("");
  // Show leaves the text enlarged, so the next bounce needs the scale put back first.
  text.transform().SetLocalScale(glm::vec3(1));
}

void MessagePop::Show(engine::Text& text, std::span<const char* const> entries,
                      engine::TweenTime time) {
  // The list must not be empty, as the drawn number is used directly as an index.
  const int pick = engine::Random::Range(0, static_cast<int>(entries.size()));
  text.SetText(entries[static_cast<std::size_t>(pick)]);
  // In the message's own time: a fade in game time would crawl through a slow motion and
  // leave the word grey.
  engine::UiTweens::Fade(text, 1, kFadeIn).SetUpdate(engine::TweenPass::Frame, time);
  if (auto* rect = text.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(kHigh);
  // The text may be destroyed during the bounce, so the callback checks a Ref.
  engine::Ref<engine::Text> shown = &text;
  engine::TransformTweens::Scale(text.transform(), glm::vec3(kBounceScale), kBounce)
      .SetEase(engine::EaseType::OutBounce)
      .SetUpdate(engine::TweenPass::Frame, time)
      .OnComplete([shown, time] {
        if (engine::Text* faded = shown.get())
          engine::UiTweens::Fade(*faded, 0, kFadeOut).SetUpdate(engine::TweenPass::Frame, time);
      });
}

}  // namespace game
