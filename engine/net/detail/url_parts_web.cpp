#include <emscripten.h>

#include <cstdlib>

#include "engine/net/detail/url_parts.h"

namespace sc::detail {
namespace {

// clang-format off
// "scheme\nhost" in a malloc'd string, or null when the browser's URL refuses the text.
EM_JS(char*, sc_parse_url, (const char* text), {
  var u;
  try { u = new URL(UTF8ToString(text)); } catch (e) { return 0; }
  var out = u.protocol.replace(/:$/, '') + '\n' + u.hostname;
  var size = lengthBytesUTF8(out) + 1;
  var ptr = _malloc(size);
  stringToUTF8(out, ptr, size);
  return ptr;
});
// clang-format on

}  // namespace

std::optional<UrlParts> ParseUrlParts(const std::string& url) {
  char* raw = sc_parse_url(url.c_str());
  if (!raw) return std::nullopt;
  const std::string text(raw);
  std::free(raw);
  const size_t newline = text.find('\n');
  return UrlParts{text.substr(0, newline), newline == std::string::npos ? std::string() : text.substr(newline + 1)};
}

}  // namespace sc::detail
