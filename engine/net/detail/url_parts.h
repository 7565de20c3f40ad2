#pragma once
// The scheme and host of an absolute address, parsed as the platform's fetcher parses it (libcurl's
// URL API on the desktop, the browser's URL on the web), so that the checks see what is fetched.
#include <optional>
#include <string>

namespace sc::detail {

struct UrlParts {
  std::string scheme;  // as written ("HTTPS" stays upper case)
  std::string host;    // empty when the address has none; IPv6 in brackets
};

// Any scheme parses; nullopt when the text is not an absolute address.
std::optional<UrlParts> ParseUrlParts(const std::string& url);

}  // namespace sc::detail
