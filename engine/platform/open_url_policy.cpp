/*
 * Decides whether an address may be opened and what exactly to launch, without opening anything
 * itself. DecideOpenUrl first checks length and characters, then splits into two paths. Store
 * addresses are rebuilt from their package identifier, while web addresses are taken apart into
 * host and port, checked, and launched unchanged. The first failed check ends the decision with a
 * reason meant for the log.
 */
#include "engine/platform/open_url_policy.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

namespace sc {
namespace {

constexpr size_t kMaxUrlLength = 2048;
constexpr std::string_view kStoreDetails = "market://details?id=";

// Leaves allowed at its default of false, so a refusal carries only the reason.
OpenUrlDecision Refuse(std::string reason) {
  OpenUrlDecision d;
  d.reason = std::move(reason);
  return d;
}

// Empty (the scheme's port) or a decimal number up to 65535.
bool IsValidPort(std::string_view port) {
  // The limit of five digits comes first, so the sum below stays at or under 99999 and cannot
  // overflow an int. Leading zeros count towards the five.
  if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
    return false;
  int value = 0;
  for (char c : port) value = value * 10 + (c - '0');
  // "65536" passes the digit check and is refused here; an empty port gives 0 and is accepted.
  return value <= 65535;
}

bool IsIpv6Address(std::string_view text) {
  in6_addr address{};
  // inet_pton needs a null-terminated string, which a string_view does not promise, hence the
  // copy.
  return !text.empty() && inet_pton(AF_INET6, std::string(text).c_str(), &address) == 1;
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
    // Accepts the bytes 0x21 to 0x7e only, so the parsing below deals with plain printable ASCII.
    if (c <= 0x20 || c >= 0x7f) return Refuse("address holds spaces, control or non-ASCII characters");
  }

  if (StartsWithNoCase(url, "market:")) {
    if (!StartsWithNoCase(url, kStoreDetails)) return Refuse("only store details pages may be opened");
    // Takes everything after "id=", so a further parameter such as "&x=1" makes the identifier
    // invalid and refuses the address.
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
  // Drop credentials to find the host and its optional port. Parsers disagree on which '@' ends
  // the credentials, so an address with two is refused.
  const size_t at = authority.find('@');
  if (at != std::string_view::npos && authority.find('@', at + 1) != std::string_view::npos)
    return Refuse("ambiguous credentials");
  const std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
  std::string_view port;
  // An IPv6 address holds colons itself, so its brackets must be matched before looking for the
  // port. "[::1]:80" gives the address "::1", then ":80", then port "80".
  if (!hostPort.empty() && hostPort.front() == '[') {
    const size_t close = hostPort.find(']');
    if (close == std::string_view::npos || !IsIpv6Address(hostPort.substr(1, close - 1))) return Refuse("bad host");
    const std::string_view after = hostPort.substr(close + 1);
    if (!after.empty() && after.front() != ':') return Refuse("bad host");
    if (!after.empty()) port = after.substr(1);
  } else {
    // Splits at the first colon; in "host:1:2" the port becomes "1:2", which fails the digit
    // check. Without a colon the whole text is the host.
    const size_t colon = hostPort.find(':');
    if (!IsValidHostName(hostPort.substr(0, colon))) return Refuse("address has no valid host");
    if (colon != std::string_view::npos) port = hostPort.substr(colon + 1);
  }
  if (!IsValidPort(port)) return Refuse("bad port");
  OpenUrlDecision d;
  d.allowed = true;
  d.launchAddress = std::string(url);
  return d;
}

}  // namespace sc
