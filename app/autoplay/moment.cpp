/*
 * Converts moments to and from their names by scanning one small table in either direction.
 */
#include "app/autoplay/moment.h"

#include <array>
#include <utility>

namespace autoplay {
namespace {

// The length is written out, so an added row needs a larger number; MomentNames() repeats these
// names by hand.
constexpr std::array<std::pair<Moment, std::string_view>, 7> kNames = {{
    {Moment::Menu, "menu"},
    {Moment::Armoury, "armoury"},
    {Moment::Loading, "loading"},
    {Moment::Objective, "objective"},
    {Moment::Scope, "scope"},
    {Moment::Bullet, "bullet"},
    {Moment::Result, "result"},
}};

}  // namespace

// The match is exact: "menu" is found, "Menu" gives nullopt.
std::optional<Moment> ParseMoment(std::string_view name) {
  for (const auto& [m, n] : kNames)
    if (n == name) return m;
  return std::nullopt;
}

std::string_view MomentName(Moment m) {
  for (const auto& [k, n] : kNames)
    if (k == m) return n;
  return "";
}

std::string_view MomentNames() { return "menu, armoury, loading, objective, scope, bullet, result"; }

}  // namespace autoplay
