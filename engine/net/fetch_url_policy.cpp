#include "engine/net/fetch_url_policy.h"

#include "engine/core/log.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace sc {
namespace {

constexpr size_t kMaxUrlLength = 4096;
constexpr size_t kMaxLoggedUrl = 160;

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlStringDeleter {
  void operator()(char* s) const { curl_free(s); }
};
using CurlString = std::unique_ptr<char, CurlStringDeleter>;

CurlString GetPart(CURLU* u, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(u, part, &value, 0) != CURLUE_OK) return nullptr;
  return CurlString(value);
}

FetchUrlVerdict Refuse(std::string reason) {
  FetchUrlVerdict v;
  v.reason = std::move(reason);
  return v;
}

}  // namespace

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
  for (unsigned char c : url) {
    if (c <= 0x20 || c == 0x7f) return Refuse("address holds spaces or control characters");
  }
  std::unique_ptr<CURLU, UrlDeleter> u(curl_url());
  if (!u) return Refuse("out of memory");
  const std::string copy(url);
  // NON_SUPPORT_SCHEME lets any scheme parse, so the refusal below names it.
  if (curl_url_set(u.get(), CURLUPART_URL, copy.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return Refuse("not a valid address");
  }
  CurlString scheme = GetPart(u.get(), CURLUPART_SCHEME);
  CurlString host = GetPart(u.get(), CURLUPART_HOST);
  const std::string s = scheme ? Lower(scheme.get()) : std::string();
  if (s != "http" && s != "https") return Refuse("scheme '" + UrlForLog(s) + "' is not allowed");
  if (!host || !*host.get()) return Refuse("address has no host");

  FetchUrlVerdict v;
  v.loopback = IsLoopbackHost(host.get());
  if (s == "http" && !v.loopback) return Refuse("plain http is allowed only to loopback addresses");
  v.allowed = true;
  return v;
}

std::string UrlForLog(std::string_view url) { return PrintableForLog(url, kMaxLoggedUrl); }

}  // namespace sc
