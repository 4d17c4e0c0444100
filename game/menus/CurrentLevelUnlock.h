#pragma once

#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/VantorBehaviour.h"

namespace game {

// The home screen's bar toward the next special level.
class CurrentLevelUnlock : public VantorBehaviour {
  ENGINE_COMPONENT(CurrentLevelUnlock, VantorBehaviour);

 public:
  engine::Ref<engine::Image> _progress;
  engine::Ref<engine::Image> _icon;
  int _levelCount = 5;
  std::string _iconVersus;
  std::string _iconFreeThrow;

  static void Reflect(engine::TypeBuilder<CurrentLevelUnlock>& t);

  void Start() override;
  // Hidden before a special level; otherwise fills to the level's place in its cycle.
  void InitCurrentBar();
};

}  // namespace game
