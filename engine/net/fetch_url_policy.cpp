/*
 * Decides whether an address may be fetched and makes addresses fit for log lines. CheckFetchUrl
 * runs cheap checks on the raw bytes first, then has ParseUrlParts split the address and judges
 * the scheme and host it returns. Plain http passes only when IsLoopbackHost accepts the host.
 * Nothing here touches the network.
 */
#include "engine/net/fetch_url_policy.h"

#include "engine/core/log.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/net/detail/url_parts.h"

namespace sc {
namespace {

constexpr size_t kMaxUrlLength = 4096;
constexpr size_t kMaxLoggedUrl = 160;

std::string Lower(std::string_view s) {
  std::string out(s);
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // signed char above 0x7f would become.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// allowed and loopback keep their false defaults, so a refusal needs only its reason.
FetchUrlVerdict Refuse(std::string reason) {
  FetchUrlVerdict v;
  v.reason = std::move(reason);
  return v;
}

}  // namespace

// Works on the text alone, without a name lookup: a name other than localhost is never loopback,
// whatever it resolves to.
bool IsLoopbackHost(std::string_view host) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string h = Lower(host);
  if (h == "localhost") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

FetchUrlVerdict CheckFetchUrl(std::string_view url) {
  if (url.empty()) return Refuse("empty address");
  if (url.size() > kMaxUrlLength) return Refuse("address too long");
  // unsigned char keeps bytes above 0x7f from turning negative and matching the <= 0x20 test.
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return Refuse("address holds spaces or control characters");
  }
  const std::optional<detail::UrlParts> parts = detail::ParseUrlParts(std::string(url));
  if (!parts) return Refuse("not a valid address");
  const std::string s = Lower(parts->scheme);
  if (s != "http" && s != "https") return Refuse("scheme '" + UrlForLog(s) + "' is not allowed");
  if (parts->host.empty()) return Refuse("address has no host");

  FetchUrlVerdict v;
  v.loopback = IsLoopbackHost(parts->host);
  if (s == "http" && !v.loopback) return Refuse("plain http is allowed only to loopback addresses");
  v.allowed = true;
  return v;
}

std::string UrlForLog(std::string_view url) { return PrintableForLog(url, kMaxLoggedUrl); }

}  // namespace sc
