#pragma once
// Typed reads of the fields of a parsed data file (see json_document.h). Each read checks one
// field's presence, type and range and throws FieldError naming the field's path inside its entry
// ("creatures[1].health") and the fault; a loader catches it for each entry and adds the file and
// the entry to the message. Nothing else is thrown: the reads never call nlohmann-json's throwing
// accessors on a value they have not checked.
//
// Numbers are compared as doubles before any conversion, so a value beyond its field's type
// (1e39 for a float, 3e9 or 2^64 for an int) is a range fault, never a wrap or an out-of-range
// cast. A whole number may be written as 3e9 or 5.0; 2.5 is not one.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/math.h"

namespace sc::json_fields {

using Json = nlohmann::json;

struct FieldError {
  std::string field;    // path inside the entry; empty for the entry itself
  std::string problem;  // "must be from 1 to 100, not 250"
};

[[noreturn]] void Fail(std::string field, std::string problem);

// "path.key", or "key" at the top.
std::string Join(std::string_view path, std::string_view key);
// "path[index]".
std::string Item(std::string_view path, size_t index);
// 'text' for a message, cut after a few dozen characters.
std::string Quoted(std::string_view text);

// The member `key` of an object; null when absent or when `j` is not an object.
const Json* Find(const Json& j, std::string_view key);

void RequireObject(const Json& j, const std::string& path);
// Rejects members outside `allowed` (a misspelt key would otherwise be silently ignored).
void CheckKeys(const Json& j, const std::string& path, std::initializer_list<std::string_view> allowed);
// The member `key`, which must be an object.
const Json& ObjectField(const Json& j, std::string_view key, const std::string& path);
// The member `key`, which must be a list (of at least `minSize` entries).
const Json& ListField(const Json& j, std::string_view key, const std::string& path, size_t minSize = 0);

float Number(const Json& j, std::string_view key, const std::string& path, float lo, float hi,
             std::optional<float> fallback = std::nullopt);
int WholeNumber(const Json& j, std::string_view key, const std::string& path, int lo, int hi,
                std::optional<int> fallback = std::nullopt);
// The value itself (a list entry) as a number in [lo, hi]; `field` names it.
float NumberValue(const Json& v, const std::string& field, float lo, float hi);
bool Flag(const Json& j, std::string_view key, const std::string& path, bool fallback = false);
// A non-empty text.
std::string Text(const Json& j, std::string_view key, const std::string& path,
                 std::optional<std::string> fallback = std::nullopt);
// "#rrggbb"; null for anything else.
std::optional<Color> HexColour(std::string_view text);
Color Colour(const Json& j, std::string_view key, const std::string& path,
             std::optional<Color> fallback = std::nullopt);

template <class E, size_t N>
using ChoiceTable = std::array<std::pair<std::string_view, E>, N>;

// One of the names of `table`.
template <class E, size_t N>
E Choice(const Json& j, std::string_view key, const std::string& path, const ChoiceTable<E, N>& table,
         std::optional<E> fallback = std::nullopt) {
  const Json* v = Find(j, key);
  const std::string field = Join(path, key);
  if (!v) {
    if (fallback) return *fallback;
    Fail(field, "missing");
  }
  std::string names;
  for (const auto& [name, value] : table) {
    if (v->is_string() && v->get_ref<const std::string&>() == name) return value;
    names += (names.empty() ? "" : ", ") + std::string(name);
  }
  if (v->is_string()) Fail(field, Quoted(v->get_ref<const std::string&>()) + " is not one of " + names);
  Fail(field, "must be one of " + names);
}

}  // namespace sc::json_fields
