#pragma once
// The argument of a call by name: nothing, a number, a flag, a text, a vector or a colour.
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace sc {

using Value = std::variant<std::monostate, float, int, bool, std::string, Vector2, Vector3, Color>;

std::string DescribeValue(const Value& v);

namespace detail {
// Converts a value to a parameter type; numbers convert among themselves.
template <class T>
bool ConvertValue(const Value& v, T& out) {
  if constexpr (std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, bool> ||
                std::is_same_v<T, double>) {
    if (auto* f = std::get_if<float>(&v)) { out = static_cast<T>(*f); return true; }
    if (auto* i = std::get_if<int>(&v)) { out = static_cast<T>(*i); return true; }
    if (auto* b = std::get_if<bool>(&v)) { out = static_cast<T>(*b); return true; }
    return false;
  } else if constexpr (std::is_same_v<T, Vector3>) {
    if (auto* p = std::get_if<Vector3>(&v)) { out = *p; return true; }
    if (auto* p2 = std::get_if<Vector2>(&v)) { out = Vector3(p2->x, p2->y, 0); return true; }
    return false;
  } else if constexpr (std::is_same_v<T, Vector4>) {
    if (auto* c = std::get_if<Color>(&v)) { out = c->vec(); return true; }
    return false;
  } else {
    if (auto* p = std::get_if<T>(&v)) { out = *p; return true; }
    return false;
  }
}
}  // namespace detail

}  // namespace sc
