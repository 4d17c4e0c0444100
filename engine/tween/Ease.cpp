#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

namespace engine {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  auto arc = [&](float centre, float floor) { return n * (t - centre) * (t - centre) + floor; };
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return arc(1.5f / d, 0.75f);
  if (t < 2.5f / d) return arc(2.25f / d, 0.9375f);
  return arc(2.625f / d, 0.984375f);
}

constexpr float kBackOvershoot = 1.70158f;

float BackIn(float t, float overshoot) {
  return (overshoot + 1) * t * t * t - overshoot * t * t;
}

// The period counts in units of 10 t; the quarter-period shift starts the swing at rest.
float ElasticIn(float t, float period) {
  constexpr float pi = std::numbers::pi_v<float>;
  return -std::exp2(10 * t - 10) * std::sin((10 * t - 10 - period / 4) * 2 * pi / period);
}

// The "in" curve of each family; out and in-out are built from it by symmetry.
template <Family F>
float In(float t) {
  constexpr float pi = std::numbers::pi_v<float>;
  if constexpr (F == Family::Sine) return 1 - std::cos(t * pi / 2);
  if constexpr (F == Family::Quad) return t * t;
  if constexpr (F == Family::Cubic) return t * t * t;
  if constexpr (F == Family::Quart) return t * t * t * t;
  if constexpr (F == Family::Quint) return t * t * t * t * t;
  if constexpr (F == Family::Expo) return std::exp2(10 * t - 10);
  if constexpr (F == Family::Circ) return 1 - std::sqrt(1 - t * t);
  if constexpr (F == Family::Back) return BackIn(t, kBackOvershoot);
  if constexpr (F == Family::Elastic) return ElasticIn(t, 3);
  if constexpr (F == Family::Bounce) return 1 - OutBounce(1 - t);
}

// Each half of an in-out curve is an "in" curve squeezed into half the time. Back and
// elastic widen theirs (more overshoot, a longer period) so the halves keep the feel of
// the full-length curve.
template <Family F>
float InOutHalf(float t) {
  if constexpr (F == Family::Back)
    return BackIn(t, kBackOvershoot * 1.525f);
  else if constexpr (F == Family::Elastic)
    return ElasticIn(t, 4.5f);
  else
    return In<F>(t);
}

enum class Shape { In, Out, InOut };

// Only called for t inside (0, 1): Evaluate settles the ends.
template <Family F, Shape S>
float Curve(float t) {
  if constexpr (S == Shape::In) return In<F>(t);
  if constexpr (S == Shape::Out) return 1 - In<F>(1 - t);
  if constexpr (S == Shape::InOut)
    return t < 0.5f ? InOutHalf<F>(2 * t) / 2 : 1 - InOutHalf<F>(2 - 2 * t) / 2;
}

float LinearCurve(float t) {
  return t;
}

// Linear, then in, out and in-out of each family, in the order of EaseType.
template <std::size_t... I>
constexpr auto MakeCurves(std::index_sequence<I...>) {
  using Function = float (*)(float);
  return std::array<Function, sizeof...(I) + 1>{
      &LinearCurve, &Curve<static_cast<Family>(I / 3), static_cast<Shape>(I % 3)>...};
}
constexpr auto kCurves = MakeCurves(std::make_index_sequence<30>());
static_assert(kCurves.size() == static_cast<std::size_t>(EaseType::InOutBounce) + 1);

}  // namespace

float Ease::Curved(EaseType type, float t) {
  const auto index = static_cast<std::size_t>(type);
  return index < kCurves.size() ? kCurves[index](t) : t;
}

}  // namespace engine
