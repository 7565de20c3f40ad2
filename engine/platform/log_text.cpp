/*
 * Cuts an identifier down to a short prefix and its length, so log lines can tell identifiers
 * apart without holding them whole.
 */
#include "engine/platform/log_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace sc {

std::string RedactIdentifier(std::string_view id) {
  if (id.empty()) return "(none)";
  constexpr size_t kShown = 4;
  // At 8 characters or fewer, a prefix of 4 would give away half or more, so only the length
  // appears.
  if (id.size() <= kShown * 2) return fmt::format("***({} chars)", id.size());
  return fmt::format("{}***({} chars)", PrintableForLog(id.substr(0, kShown)), id.size());
}

}  // namespace sc
