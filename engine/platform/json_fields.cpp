/*
 * Turns members of a parsed JSON object into typed, range-checked values. The readers look a
 * member up with Find, name it with Join, and end in Fail, which throws FieldError, when it is
 * absent without a fallback or has the wrong type or range. Colour builds on Text and HexColour,
 * and Number on NumberValue. Nothing is kept between calls, so reads may come in any order.
 */
#include "engine/platform/json_fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace sc::json_fields {
namespace {

// Counted in bytes: 40 are shown whole, 41 become the first 40 and three dots.
constexpr size_t kMaxQuoted = 40;

// The value as the file wrote it: integers exactly, other numbers in their shortest form.
std::string Shown(const Json& v, double d) { return v.is_number_float() ? fmt::format("{}", d) : v.dump(); }

[[noreturn]] void OutOfRange(const std::string& field, auto lo, auto hi, const std::string& shown) {
  Fail(field, fmt::format("must be from {} to {}, not {}", lo, hi, shown));
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void Fail(std::string field, std::string problem) { throw FieldError{std::move(field), std::move(problem)}; }

std::string Join(std::string_view path, std::string_view key) {
  return path.empty() ? std::string(key) : fmt::format("{}.{}", path, key);
}

std::string Item(std::string_view path, size_t index) { return fmt::format("{}[{}]", path, index); }

std::string Quoted(std::string_view text) {
  return text.size() > kMaxQuoted ? fmt::format("'{}...'", text.substr(0, kMaxQuoted)) : fmt::format("'{}'", text);
}

// The pointer aims into `j`, so it is good only while `j` lives unchanged. A member holding JSON
// null counts as present: the readers report its type and do not use their fallback.
const Json* Find(const Json& j, std::string_view key) {
  if (!j.is_object()) return nullptr;
  auto it = j.find(key);
  return it == j.end() ? nullptr : &*it;
}

void RequireObject(const Json& j, const std::string& path) {
  if (!j.is_object()) Fail(path, "must be an object");
}

void CheckKeys(const Json& j, const std::string& path, std::initializer_list<std::string_view> allowed) {
  // Anything but an object passes here without a fault; RequireObject is the check for that.
  if (!j.is_object()) return;
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
      Fail(Join(path, it.key()), "unknown field");
}

const Json& ObjectField(const Json& j, std::string_view key, const std::string& path) {
  const Json* v = Find(j, key);
  const std::string field = Join(path, key);
  if (!v) Fail(field, "missing");
  if (!v->is_object()) Fail(field, "must be an object");
  return *v;
}

const Json& ListField(const Json& j, std::string_view key, const std::string& path, size_t minSize) {
  const Json* v = Find(j, key);
  const std::string field = Join(path, key);
  if (!v) Fail(field, "missing");
  if (!v->is_array()) Fail(field, "must be a list");
  if (v->size() < minSize) Fail(field, fmt::format("must be a list of at least {}", minSize));
  return *v;
}

float NumberValue(const Json& v, const std::string& field, float lo, float hi) {
  if (!v.is_number()) Fail(field, "must be a number");
  const double d = v.get<double>();
  // Compared as a float, as it is kept: 0.05 in the file meets a bound of 0.05f.
  if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) OutOfRange(field, lo, hi, Shown(v, d));
  // Defined only because of the magnitude test above: 1e39 has already been refused, and as a
  // negated <= that test would refuse a NaN too.
  const float f = static_cast<float>(d);
  if (f < lo || f > hi) OutOfRange(field, lo, hi, Shown(v, d));
  return f;
}

float Number(const Json& j, std::string_view key, const std::string& path, float lo, float hi,
             std::optional<float> fallback) {
  const Json* v = Find(j, key);
  const std::string field = Join(path, key);
  if (!v) {
    // The fallback is returned as given, without a check against lo and hi.
    if (fallback) return *fallback;
    Fail(field, "missing");
  }
  return NumberValue(*v, field, lo, hi);
}

int WholeNumber(const Json& j, std::string_view key, const std::string& path, int lo, int hi,
                std::optional<int> fallback) {
  const Json* v = Find(j, key);
  const std::string field = Join(path, key);
  if (!v) {
    if (fallback) return *fallback;
    Fail(field, "missing");
  }
  if (!v->is_number()) Fail(field, "must be a whole number");
  const double d = v->get<double>();
  // 5.0 equals its floor and passes, 2.5 does not. 3e9 passes too, but the range test below
  // refuses it before the cast to int.
  if (std::floor(d) != d) Fail(field, "must be a whole number");
  if (d < lo || d > hi) OutOfRange(field, lo, hi, Shown(*v, d));
  return static_cast<int>(d);
}

bool Flag(const Json& j, std::string_view key, const std::string& path, bool fallback) {
  const Json* v = Find(j, key);
  if (!v) return fallback;
  if (!v->is_boolean()) Fail(Join(path, key), "must be true or false");
  return v->get<bool>();
}

std::string Text(const Json& j, std::string_view key, const std::string& path, std::optional<std::string> fallback) {
  const Json* v = Find(j, key);
  const std::string field = Join(path, key);
  if (!v) {
    if (fallback) return *std::move(fallback);
    Fail(field, "missing");
  }
  // The type is tested first because get_ref throws nlohmann-json's own exception on a value that
  // is not a string. An empty text is a fault even when a fallback was given.
  if (!v->is_string() || v->get_ref<const std::string&>().empty()) Fail(field, "must be a non-empty text");
  return v->get<std::string>();
}

std::optional<Color> HexColour(std::string_view s) {
  if (s.size() != 7 || s[0] != '#') return std::nullopt;
  for (size_t i = 1; i < 7; ++i)
    if (Hex(s[i]) < 0) return std::nullopt;
  // For #ff8000, byte(1) is (15 * 16 + 15) / 255 = 1.0, byte(3) is 128 / 255, about 0.502, and
  // byte(5) is 0. The loop above has ruled out the -1 that Hex gives for other characters.
  auto byte = [&](size_t at) { return static_cast<float>(Hex(s[at]) * 16 + Hex(s[at + 1])) / 255.0f; };
  return Color{byte(1), byte(3), byte(5), 1.0f};
}

Color Colour(const Json& j, std::string_view key, const std::string& path, std::optional<Color> fallback) {
  // The fallback covers only an absent member; a malformed colour is still refused.
  if (fallback && !Find(j, key)) return *fallback;
  const std::string s = Text(j, key, path);
  const std::optional<Color> c = HexColour(s);
  if (!c) Fail(Join(path, key), Quoted(s) + " is not a #rrggbb colour");
  return *c;
}

}  // namespace sc::json_fields
