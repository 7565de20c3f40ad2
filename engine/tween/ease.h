#pragma once
// Ease curves by name. Every curve maps 0 to 0 and 1 to 1 exactly; back, elastic, bounce and
// spring leave [0, 1] on the way.
#include <optional>
#include <string_view>

namespace sc {

enum class EaseType {
  Linear,
  Spring,
  EaseInQuad, EaseOutQuad, EaseInOutQuad,
  EaseInCubic, EaseOutCubic, EaseInOutCubic,
  EaseInQuart, EaseOutQuart, EaseInOutQuart,
  EaseInQuint, EaseOutQuint, EaseInOutQuint,
  EaseInSine, EaseOutSine, EaseInOutSine,
  EaseInExpo, EaseOutExpo, EaseInOutExpo,
  EaseInCirc, EaseOutCirc, EaseInOutCirc,
  EaseInBounce, EaseOutBounce, EaseInOutBounce,
  EaseInBack, EaseOutBack, EaseInOutBack,
  EaseInElastic, EaseOutElastic, EaseInOutElastic,
};
inline constexpr int kEaseTypeCount = static_cast<int>(EaseType::EaseInOutElastic) + 1;

using EaseFn = float (*)(float);

// The curve as a plain function (resolved once per tween).
EaseFn EaseFunction(EaseType type);
inline float Ease(EaseType type, float t) { return EaseFunction(type)(t); }

// "linear", "spring", "easeOutBack", "easeInOutSine"...; case does not matter.
std::optional<EaseType> ParseEase(std::string_view name);
// The lower-camel name ParseEase reads back.
std::string_view EaseName(EaseType type);

// A decaying oscillation for punches: 0 at both ends, first swing close to +1.
float PunchCurve(float t);

}  // namespace sc
