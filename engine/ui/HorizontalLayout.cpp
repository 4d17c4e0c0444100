/*
 * Spreads the active children evenly by rewriting their horizontal anchors at every late update,
 * leaving their vertical layout alone.
 */
#include "engine/ui/HorizontalLayout.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalLayout::Reflect(TypeBuilder<HorizontalLayout>& t) {
  t.Field("shift", &HorizontalLayout::shift).Field("stretch", &HorizontalLayout::stretch);
}

void HorizontalLayout::LateUpdate() {
  int count = 0;
  for (const auto& child : gameObject().children())
    if (child->activeSelf() && child->GetComponent<RectTransform>()) ++count;
  // Without this, the step below would divide by zero.
  if (count == 0) return;
  const float step = 1.0f / static_cast<float>(count);
  int index = 0;
  for (const auto& child : gameObject().children()) {
    auto* rect = child->activeSelf() ? child->GetComponent<RectTransform>() : nullptr;
    if (!rect) continue;
    // With 4 children and no shift, child 1 is centred at 1.5 * 0.25 = 0.375; stretched, it runs
    // from 0.25 to 0.5. Skipped children do not advance the index.
    const float centre = (static_cast<float>(index++) + 0.5f + shift) * step;
    const float half = stretch ? step * 0.5f : 0.0f;
    rect->SetAnchorMin({centre - half, rect->anchorMin().y});
    rect->SetAnchorMax({centre + half, rect->anchorMax().y});
    rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
  }
}

}  // namespace engine
