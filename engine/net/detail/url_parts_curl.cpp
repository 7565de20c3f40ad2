/*
 * Splits an address into scheme and host with libcurl's URL API. ParseUrlParts owns the CURLU
 * handle, and GetPart copies single parts out of it.
 */
#include <curl/curl.h>

#include <memory>

#include "engine/net/detail/url_parts.h"

namespace sc::detail {
namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
// curl_url_get hands out strings that libcurl allocated, so they go back through curl_free.
struct CurlStringDeleter {
  void operator()(char* s) const { curl_free(s); }
};
using CurlString = std::unique_ptr<char, CurlStringDeleter>;

// Null when the address lacks the part; ParseUrlParts then leaves that field empty instead of
// failing.
CurlString GetPart(CURLU* u, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(u, part, &value, 0) != CURLUE_OK) return nullptr;
  return CurlString(value);
}

}  // namespace

std::optional<UrlParts> ParseUrlParts(const std::string& url) {
  std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
  // A failed allocation looks the same to the caller as text that does not parse.
  if (!u) return std::nullopt;
  // NON_SUPPORT_SCHEME lets any scheme parse, so the caller's refusal names it.
  if (curl_url_set(u.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return std::nullopt;
  UrlParts parts;
  if (CurlString scheme = GetPart(u.get(), CURLUPART_SCHEME)) parts.scheme = scheme.get();
  if (CurlString host = GetPart(u.get(), CURLUPART_HOST)) parts.host = host.get();
  return parts;
}

}  // namespace sc::detail
