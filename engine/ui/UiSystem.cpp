/*
 * Keeps the registered canvases, orders them for drawing and routes fingers to buttons. A press
 * starts in PointerDown, which stores the finger with its button; later events for that finger
 * reach PointerCaptured, which updates the pressed look and clicks on release. Drawing and hit
 * testing share one order, walked forwards for the former and backwards for the latter. The
 * constructor installs this object as the input system's UI handler and the destructor removes it,
 * so the input system must outlive it.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {
namespace {
int Depth(const GameObject* object) {
  int depth = 0;
  for (; object->parent(); object = object->parent()) ++depth;
  return depth;
}

std::size_t SiblingIndex(const GameObject& object) {
  const auto& siblings = object.parent() ? object.parent()->children() : object.scene()->roots();
  // Linear search; the size of the list serves as the answer when the object is not found in it.
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == &object) return i;
  return siblings.size();
}

// Depth-first scene order: an ancestor comes before its descendants.
bool EarlierInScene(const GameObject* a, const GameObject* b) {
  // The deeper object climbs to the other's level first. With depths 3 and 1, a climbs twice;
  // landing on b means b is its ancestor and comes first.
  int depthA = Depth(a);
  int depthB = Depth(b);
  for (; depthA > depthB; --depthA)
    if ((a = a->parent()) == b) return false;
  for (; depthB > depthA; --depthB)
    if ((b = b->parent()) == a) return true;
  if (a == b) return false;
  // Both climb together until they are siblings or both roots, whose positions then decide.
  while (a->parent() != b->parent()) {
    a = a->parent();
    b = b->parent();
  }
  return SiblingIndex(*a) < SiblingIndex(*b);
}

bool DrawsBefore(const Canvas* a, const Canvas* b) {
  if (a->sortingOrder() != b->sortingOrder()) return a->sortingOrder() < b->sortingOrder();
  return EarlierInScene(&a->gameObject(), &b->gameObject());
}
}  // namespace

UiSystem::UiSystem(Engine& engine) : input_(InputSystem::Of(engine)) {
  input_.SetUiHandler(this);
}

UiSystem::~UiSystem() {
  input_.SetUiHandler(nullptr);
}

void UiSystem::AddCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
    canvases_.push_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

const std::vector<Canvas*>& UiSystem::canvasesInDrawOrder() {
  // The returned list is this shared buffer, refilled by every call, Raycast included, so do not
  // keep it or trigger another call while walking it.
  drawOrder_.clear();
  for (Canvas* canvas : canvases_)
    if (canvas->isRootCanvas()) drawOrder_.push_back(canvas);
  std::sort(drawOrder_.begin(), drawOrder_.end(), DrawsBefore);
  return drawOrder_;
}

GameObject* UiSystem::Raycast(glm::vec2 screen) {
  const glm::vec2 point = Canvas::ScreenToReference(screen);
  const auto& canvases = canvasesInDrawOrder();
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
    if (GameObject* hit = UiRaycaster::Topmost(**canvas, point)) return hit;
  return nullptr;
}

Button* UiSystem::ButtonAt(glm::vec2 screen) {
  GameObject* hit = Raycast(screen);
  Button* button = hit ? hit->GetComponentInParent<Button>() : nullptr;
  return button && button->clickable() ? button : nullptr;
}

bool UiSystem::PointerDown(const PointerEvent& event) {
  Button* button = ButtonAt(event.position);
  if (!button) return false;
  presses_.push_back({event.finger, button});
  button->SetPressed(true);
  return true;
}

void UiSystem::PointerCaptured(const PointerEvent& event) {
  auto press = std::find_if(presses_.begin(), presses_.end(),
                            [&](const Press& p) { return p.finger == event.finger; });
  if (press == presses_.end()) return;
  // Taken out before the erase below invalidates the iterator. It can be null, and then the press
  // simply ends.
  Button* button = press->button.get();
  if (event.kind != PointerEvent::Kind::Move) presses_.erase(press);
  if (!button) return;
  const bool over = ButtonAt(event.position) == button;
  // Sliding off the button releases its look and sliding back restores it; any event other than a
  // move clears it.
  button->SetPressed(event.kind == PointerEvent::Kind::Move && over);
  // A click needs the finger to lift over the same button while it is still clickable.
  if (event.kind != PointerEvent::Kind::Up || !over || !button->clickable()) return;
  onButtonClick.Invoke(*button);
  button->Click();
}

}  // namespace engine
