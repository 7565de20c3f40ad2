#pragma once
// Parses the JSON text of a data file (levels, guns, species, tips, deployment settings) so that
// nothing escapes: no exception leaves, and every fault names the place in the document where it
// was found ("levels[0].creatures[1].health: number 1e400 is out of range (byte 312)").
//
// Faults: text that is not JSON (bytes that are not UTF-8 included), a number beyond a double
// (1e400, -1e400), nesting deeper than kMaxJsonDepth, and empty text. The depth bound is what
// keeps the document's recursive operations (copies, dumps, comparisons) shallow; the parse itself
// keeps its own stack on the heap.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace sc {

// The data files nest seven levels at most.
inline constexpr int kMaxJsonDepth = 64;
// A loader's fault message (file, entry, field path, fault) is logged whole, through
// PrintableForLog, up to this length.
inline constexpr size_t kMaxDataErrorLength = 400;

struct JsonParse {
  nlohmann::json doc;  // null when the text was refused
  std::string error;   // empty when parsed; else "<path>: <fault>", or "<fault>" at the top
  bool ok() const { return error.empty(); }
};

JsonParse ParseJson(std::string_view text, int maxDepth = kMaxJsonDepth);

}  // namespace sc
