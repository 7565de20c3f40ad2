/*
 * Turns a Value into readable text by visiting whichever alternative it holds, with one overload
 * for each type in the variant.
 */
#include "engine/core/value.h"

#include <fmt/format.h>

namespace sc {

std::string DescribeValue(const Value& v) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "nothing"; }
    std::string operator()(float f) const { return fmt::format("{}", f); }
    std::string operator()(int i) const { return fmt::format("{}", i); }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    // The quotes set the text "true" apart from the flag true; quotes inside the text are not
    // escaped.
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(const Vector2& p) const { return fmt::format("({}, {})", p.x, p.y); }
    std::string operator()(const Vector3& p) const {
      return fmt::format("({}, {}, {})", p.x, p.y, p.z);
    }
    std::string operator()(const Color& c) const {
      return fmt::format("rgba({}, {}, {}, {})", c.r, c.g, c.b, c.a);
    }
  };
  return std::visit(Visitor{}, v);
}

}  // namespace sc
