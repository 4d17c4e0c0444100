#pragma once

#include <vector>

#include "engine/animation/AnimatorParameter.h"

namespace engine {

enum class ConditionMode {
  TriggerSet,
  BoolEquals,
  IntEquals,
  IntGreater,
  IntLess,
  FloatGreater,
  FloatLess
};

// A test of one parameter (an index into the controller's parameters) against a threshold.
struct AnimatorCondition {
  int parameter = 0;
  ConditionMode mode = ConditionMode::TriggerSet;
  AnimatorValue threshold;

  bool Holds(const AnimatorValue& value) const {
    switch (mode) {
      case ConditionMode::TriggerSet:
        return value.flag;
      case ConditionMode::BoolEquals:
        return value.flag == threshold.flag;
      case ConditionMode::IntEquals:
        return value.integer == threshold.integer;
      case ConditionMode::IntGreater:
        return value.integer > threshold.integer;
      case ConditionMode::IntLess:
        return value.integer < threshold.integer;
      case ConditionMode::FloatGreater:
        return value.number > threshold.number;
      case ConditionMode::FloatLess:
        return value.number < threshold.number;
    }
    return false;
  }
};

// A move to state `to` (an index) once every condition holds and, with an exit time, the
// current state has played that fraction of its clip (above 1: more than one loop).
struct AnimatorTransition {
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 0;
  // Read for the data's sake; the switch is immediate.
  float duration = 0;
  // Any-state transitions only: whether one may restart the state it leads to.
  bool canTransitionToSelf = false;
};

}  // namespace engine
