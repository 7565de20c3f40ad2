// The promotion list as downloaded text: the XML read into entries, then every address an entry
// yields through the policy that guards it. A button's address is refused or opened in the shape
// the open policy promises; a picture's address is refused or fetched over https (plain http
// only to loopback).
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/fetch_url_policy.h"
#include "engine/platform/open_url_policy.h"
#include "fuzz/fuzz_support.h"
#include "game/services/promo_list.h"

namespace {

// More entries than any panel reads, so every field reader sees many entries.
constexpr size_t kEntriesRead = 64;
constexpr std::string_view kStorePage = "https://play.google.com/store/apps/details?id=";
constexpr std::string_view kStoreDetails = "market://details?id=";

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

bool VisibleAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

bool NoSpaceOrControl(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c > 0x20 && c != 0x7f; });
}

// curl's reading of an address, as a second opinion on what a browser is handed.
struct ParsedUrl {
  bool ok = false;
  std::string scheme, host;
};

ParsedUrl ParseWithCurl(const std::string& url) {
  ParsedUrl out;
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), curl_url_cleanup);
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return out;
  const auto part = [&](CURLUPart which, std::string& into) {
    char* value = nullptr;
    if (curl_url_get(u.get(), which, &value, 0) != CURLUE_OK) return false;
    into = value;
    curl_free(value);
    return true;
  };
  out.ok = part(CURLUPART_SCHEME, out.scheme) && part(CURLUPART_HOST, out.host);
  return out;
}

void CheckButtonAddress(const std::string& url) {
  const sc::OpenUrlDecision d = sc::DecideOpenUrl(url, kStorePage);
  if (!d.allowed) {
    FUZZ_CHECK_ABOUT(!d.reason.empty() && d.launchAddress.empty(), url);
    return;
  }
  FUZZ_CHECK_ABOUT(VisibleAscii(url), url);
  if (d.storeScheme) {
    FUZZ_CHECK_ABOUT(StartsWithNoCase(url, kStoreDetails), url);
    const std::string_view package = std::string_view(url).substr(kStoreDetails.size());
    FUZZ_CHECK_ABOUT(!package.empty(), url);
    FUZZ_CHECK_ABOUT(d.launchAddress == std::string(kStorePage) + std::string(package), url);
    return;
  }
  FUZZ_CHECK_ABOUT(d.launchAddress == url, url);
  FUZZ_CHECK_ABOUT(StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://"), url);
  const ParsedUrl parsed = ParseWithCurl(url);
  FUZZ_CHECK_ABOUT(parsed.ok, url);
  FUZZ_CHECK_ABOUT(parsed.scheme == "http" || parsed.scheme == "https", url);
  FUZZ_CHECK_ABOUT(!parsed.host.empty(), url);
}

void CheckPictureAddress(const std::string& url) {
  const sc::FetchUrlVerdict v = sc::CheckFetchUrl(url);
  if (!v.allowed) {
    FUZZ_CHECK_ABOUT(!v.reason.empty(), url);
    return;
  }
  FUZZ_CHECK_ABOUT(NoSpaceOrControl(url), url);
  const ParsedUrl parsed = ParseWithCurl(url);
  FUZZ_CHECK_ABOUT(parsed.ok && !parsed.host.empty(), url);
  FUZZ_CHECK_ABOUT(parsed.scheme == "https" || (parsed.scheme == "http" && v.loopback), url);
  FUZZ_CHECK_ABOUT(v.loopback == sc::IsLoopbackHost(parsed.host), url);
}

// A non-zero level reads back as the trimmed text, without a '+' and leading zeros.
void CheckRateLevel(std::string_view text) {
  const int level = game::ParseRateLevel(text);
  if (level == 0) return;
  const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  std::string canonical;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    if (text.front() == '-') canonical = "-";
    text.remove_prefix(1);
  }
  while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
  canonical += text;
  FUZZ_CHECK_ABOUT(canonical == std::to_string(level), text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::PromoList list = game::ReadPromoList(sc::fuzz::AsText(data, size), kEntriesRead);
  FUZZ_CHECK(list.parsed == list.error.empty());
  FUZZ_CHECK(list.parsed || list.apps.empty());
  for (const game::PromoEntry& entry : list.apps) {
    CheckButtonAddress(entry.promotion.link);
    CheckPictureAddress(entry.promotion.image);
    for (const game::PromoLink& more : entry.moreGames) {
      CheckButtonAddress(more.link);
      CheckPictureAddress(more.image);
    }
    CheckRateLevel(entry.rateLevel);
  }
  return 0;
}
