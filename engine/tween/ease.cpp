/*
 * Keeps one table of curve names and functions indexed by EaseType, and answers lookups by type
 * and by name from it. Each family supplies only its accelerating form; templates mirror that into
 * the other two, and an outer wrapper fixes the end points, so a caller holds one plain function
 * pointer.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/math.h"

namespace sc {
namespace {

constexpr float kPi = math::kPi;

// Each family is written as its "in" curve; out and in-out are derived from it.
float InQuad(float t) { return t * t; }
float InCubic(float t) { return t * t * t; }
float InQuart(float t) { return (t * t) * (t * t); }
float InQuint(float t) { return (t * t) * (t * t) * t; }
float InSine(float t) { return 1.0f - std::cos(t * kPi * 0.5f); }
float InExpo(float t) {
  // Rescaled so it meets both end points without a jump.
  constexpr float kFloor = 0.0009765625f;  // 2^-10
  // At t = 0 the power equals kFloor, giving 0; at t = 1 it is 1, giving 1.
  return (std::exp2(10.0f * t - 10.0f) - kFloor) / (1.0f - kFloor);
}
// The clamp keeps the root from returning NaN when t * t exceeds 1.
float InCirc(float t) { return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t)); }
float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Negative until t reaches about 0.63: at t = 0.5 it is 0.25 * (1.35079 - 1.70158), about
  // -0.088.
  return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
}
float InElastic(float t) {
  constexpr float kPeriod = 0.3f;
  // The quarter-period shift makes the sine -1 at t = 1, so the negated product lands on 1.
  return -std::exp2(10.0f * t - 10.0f) * std::sin((t - 1.0f - kPeriod / 4.0f) * (2.0f * kPi / kPeriod));
}
// Four parabolas that meet at height 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625, and the
// second gives 0.25 + 0.75.
float OutBounceRaw(float t) {
  constexpr float k = 7.5625f;
  if (t < 1.0f / 2.75f) return k * t * t;
  if (t < 2.0f / 2.75f) { t -= 1.5f / 2.75f; return k * t * t + 0.75f; }
  if (t < 2.5f / 2.75f) { t -= 2.25f / 2.75f; return k * t * t + 0.9375f; }
  t -= 2.625f / 2.75f;
  return k * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounceRaw(1.0f - t); }

template <EaseFn In>
float Out(float t) { return 1.0f - In(1.0f - t); }
// Each half runs the curve at double speed and half height. With InQuad, t = 0.25 gives 0.125 and
// t = 0.75 gives 0.875.
template <EaseFn In>
float InOut(float t) { return t < 0.5f ? In(2.0f * t) * 0.5f : 1.0f - In(2.0f - 2.0f * t) * 0.5f; }

float LinearRaw(float t) { return t; }
// Rises past the end, swings back under it and settles.
float SpringRaw(float t) {
  const float rest = 1.0f - t;
  // First reaches 1 at t = 0.2, then peaks near t = 0.4, where the cosine is -1 and the value is 1
  // + 0.216.
  return 1.0f - std::cos(2.5f * kPi * t) * rest * rest * rest;
}

// Pins the end points exactly whatever the curve's rounding.
template <EaseFn F>
float Exact(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return F(t);
}

struct Curve {
  std::string_view name;
  EaseFn fn;
};

// The in, out, in-out order must match EaseType. std::array accepts too few entries, which would
// leave null functions at its end.
#define SC_EASE_FAMILY(Name, In)                               \
  Curve{"easeIn" #Name, &Exact<In>}, Curve{"easeOut" #Name, &Exact<Out<In>>}, \
      Curve{"easeInOut" #Name, &Exact<InOut<In>>}

// Same order as EaseType.
const std::array<Curve, kEaseTypeCount> kCurves = {
    Curve{"linear", &Exact<LinearRaw>},
    Curve{"spring", &Exact<SpringRaw>},
    SC_EASE_FAMILY(Quad, InQuad),
    SC_EASE_FAMILY(Cubic, InCubic),
    SC_EASE_FAMILY(Quart, InQuart),
    SC_EASE_FAMILY(Quint, InQuint),
    SC_EASE_FAMILY(Sine, InSine),
    SC_EASE_FAMILY(Expo, InExpo),
    SC_EASE_FAMILY(Circ, InCirc),
    SC_EASE_FAMILY(Bounce, InBounce),
    SC_EASE_FAMILY(Back, InBack),
    SC_EASE_FAMILY(Elastic, InElastic),
};
#undef SC_EASE_FAMILY

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

EaseFn EaseFunction(EaseType type) {
  const int i = static_cast<int>(type);
  // An out-of-range type falls back to linear, so the result is always callable.
  return i >= 0 && i < kEaseTypeCount ? kCurves[i].fn : kCurves[0].fn;
}

std::optional<EaseType> ParseEase(std::string_view name) {
  for (int i = 0; i < kEaseTypeCount; ++i)
    if (EqualsIgnoreCase(kCurves[i].name, name)) return static_cast<EaseType>(i);
  return std::nullopt;
}

std::string_view EaseName(EaseType type) {
  const int i = static_cast<int>(type);
  return i >= 0 && i < kEaseTypeCount ? kCurves[i].name : std::string_view{};
}

float PunchCurve(float t) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  const float rest = 1.0f - t;
  // Four full swings fit in the range. At t = 1/16 the sine is 1 and the value is 0.9375 squared,
  // about 0.88.
  return std::sin(8.0f * kPi * t) * rest * rest;
}

}  // namespace sc
