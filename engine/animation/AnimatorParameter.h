#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

enum class AnimatorParameterKind { Trigger, Bool, Int, Float };
// As the data writes them, in the order of the kinds.
inline constexpr std::array<std::string_view, 4> kParameterKindNames = {"trigger", "bool", "int",
                                                                        "float"};

// The value of one parameter; only the member of its kind is used (triggers use `flag`).
struct AnimatorValue {
  bool flag = false;
  int integer = 0;
  float number = 0;
};

struct AnimatorParameter {
  std::string name;
  int hash = 0;
  AnimatorParameterKind kind = AnimatorParameterKind::Bool;
  AnimatorValue defaultValue;
};

}  // namespace engine
