#include "engine/platform/log_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace sc {

std::string PrintableForLog(std::string_view text, size_t maxLength) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  const size_t n = std::min(text.size(), maxLength);
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c >= 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > n) out += "...";
  return out;
}

std::string RedactIdentifier(std::string_view id) {
  if (id.empty()) return "(none)";
  constexpr size_t kShown = 4;
  if (id.size() <= kShown * 2) return fmt::format("***({} chars)", id.size());
  return fmt::format("{}***({} chars)", PrintableForLog(id.substr(0, kShown)), id.size());
}

}  // namespace sc
