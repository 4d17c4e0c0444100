#pragma once

#include <vector>

#include "engine/frame/Engine.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class PanGesture;

// The gestures that currently listen to the fingers the UI leaves alone. Gestures are owned
// by whoever made them; a gesture destroyed while registered removes itself (never destroy
// one from inside its own handler). The input system feeds and updates them once per frame.
class GestureRecognizer : public EngineService {
 public:
  explicit GestureRecognizer(Engine& engine);
  ~GestureRecognizer() override;
  static GestureRecognizer& Of(Engine& engine) { return engine.Service<GestureRecognizer>(); }

  // Adding a registered gesture again does nothing. A gesture added during an update is
  // updated from the next frame on.
  void AddGesture(PanGesture& gesture);
  void RemoveGesture(PanGesture& gesture);
  const std::vector<PanGesture*>& gestures() const { return gestures_; }

  // Whether the window draws a circle under each finger.
  bool ShowTouches() const { return showTouches_; }
  void SetShowTouches(bool show) { showTouches_ = show; }

  void Touch(const PointerEvent& event);
  void Update();

 private:
  std::vector<PanGesture*> gestures_;
  // The gestures at the start of an update, so handlers may add and remove gestures.
  std::vector<PanGesture*> updating_;
  bool showTouches_ = false;
};

}  // namespace engine
