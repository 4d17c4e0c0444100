#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/AnimatorTransition.h"

namespace engine {

// A state plays its clip (none: an empty state that counts as finished) at `speed`.
struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
  bool loop = false;
  std::vector<AnimatorTransition> transitions;
};

// The state machine an animator runs: parameters, states and the transitions between them.
// Any-state transitions are tried before the current state's own, each list in file order.
class AnimatorController {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;
  int defaultState = 0;

  // Index of the parameter with this name hash, or -1.
  int FindParameter(int hash) const;
  // Index of the state with this name, or -1.
  int FindState(std::string_view name) const;
};

}  // namespace engine
