#pragma once

#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetError.h"

namespace engine {

// The bounds every designer file keeps, whatever reads it: so that a typo gives a load error
// rather than a value the type cannot hold, gigabytes of allocation or a recursion overflow.
class DesignerValue {
 public:
  // Arrays and objects nested deeper than this are refused while parsing.
  static constexpr int kMaxDepth = 100;
  // The longest list a reader takes.
  static constexpr std::size_t kMaxListLength = 10000;
  // Designer floats stay within this, so that the product of two of them is still finite in
  // single precision.
  static constexpr double kFloatLimit = 1e9;

  // The message for an array longer than a reader takes, or an empty one.
  static std::string ListProblem(const nlohmann::json& list) {
    if (list.size() <= kMaxListLength) return {};
    return "a list of " + std::to_string(list.size()) + " items is longer than the " +
           std::to_string(kMaxListLength) + " allowed";
  }

  // Reads a JSON number as V, refusing infinities, fractions in whole numbers and wrapped
  // integers: the message, or an empty one when `out` took the value.
  template <class V>
  static std::string ReadNumber(const nlohmann::json& value, V& out) {
    static_assert(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>);
    if (!value.is_number()) return "expected a number, got " + AssetError::Shown(value);
    const double number = value.get<double>();
    if constexpr (std::is_integral_v<V>) {
      if (std::floor(number) != number)
        return "expected a whole number, got " + AssetError::Shown(value);
      // 2^digits is one past the largest V and exact as a double, unlike the largest V itself.
      const double end = std::ldexp(1.0, std::numeric_limits<V>::digits);
      const double lowest = std::is_signed_v<V> ? -end : 0.0;
      if (!(number >= lowest && number < end))
        return AssetError::Shown(value) + " does not fit a whole number field";
    } else {
      if (!(std::abs(number) <= kFloatLimit))
        return AssetError::Shown(value) + " is outside -1e9 .. 1e9";
    }
    out = static_cast<V>(number);
    return {};
  }
};

}  // namespace engine
