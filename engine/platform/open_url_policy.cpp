#include "engine/platform/open_url_policy.h"

#include <algorithm>
#include <cctype>

namespace sc {
namespace {

constexpr size_t kMaxUrlLength = 2048;
constexpr std::string_view kStoreDetails = "market://details?id=";

OpenUrlDecision Refuse(std::string reason) {
  OpenUrlDecision d;
  d.reason = std::move(reason);
  return d;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool IsValidPackageIdentifier(std::string_view id) {
  if (id.empty() || id.size() > 255 || id.front() == '.' || id.back() == '.') return false;
  return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
}

bool IsValidHostName(std::string_view host) {
  if (host.empty() || host.size() > 253 || host.front() == '-' || host.front() == '.') return false;
  return std::all_of(host.begin(), host.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.'; });
}

OpenUrlDecision DecideOpenUrl(std::string_view url, std::string_view storePagePrefix) {
  if (url.empty()) return Refuse("empty address");
  if (url.size() > kMaxUrlLength) return Refuse("address too long");
  for (unsigned char c : url) {
    if (c <= 0x20 || c >= 0x7f) return Refuse("address holds spaces, control or non-ASCII characters");
  }

  if (StartsWithNoCase(url, "market:")) {
    if (!StartsWithNoCase(url, kStoreDetails)) return Refuse("only store details pages may be opened");
    const std::string_view package = url.substr(kStoreDetails.size());
    if (!IsValidPackageIdentifier(package)) return Refuse("bad package identifier in store address");
    OpenUrlDecision d;
    d.allowed = true;
    d.storeScheme = true;
    d.launchAddress = std::string(storePagePrefix) + std::string(package);
    return d;
  }

  size_t schemeLength = 0;
  if (StartsWithNoCase(url, "https://")) {
    schemeLength = 8;
  } else if (StartsWithNoCase(url, "http://")) {
    schemeLength = 7;
  } else {
    return Refuse("scheme is not http, https or the store");
  }
  const std::string_view rest = url.substr(schemeLength);
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // Drop credentials and port to find the host.
  const size_t at = authority.rfind('@');
  std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  if (!host.empty() && host.front() == '[') {
    const size_t close = host.find(']');
    if (close == std::string_view::npos || close == 1) return Refuse("bad host");
    host = host.substr(1, close - 1);
    const auto ipv6Char = [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; };
    if (!std::all_of(host.begin(), host.end(), ipv6Char)) return Refuse("bad host");
  } else {
    host = host.substr(0, host.find(':'));
    if (!IsValidHostName(host)) return Refuse("address has no valid host");
  }
  OpenUrlDecision d;
  d.allowed = true;
  d.launchAddress = std::string(url);
  return d;
}

}  // namespace sc
