#pragma once
// Which addresses the game may hand to the system's browser or store: http and https addresses
// with a host (a name or a bracketed IPv6 address), an optional port up to 65535 and at most one
// '@', and the store scheme "market://details?id=<package>", which maps to the web store page.
// Anything else (file:, javascript:, custom schemes, spaces or control bytes) is refused.
#include <string>
#include <string_view>

namespace sc {

struct OpenUrlDecision {
  bool allowed = false;
  bool storeScheme = false;
  std::string launchAddress;  // what is handed to the system (the web store page for market:)
  std::string reason;         // why it was refused
};

// storePagePrefix is the web store address the package identifier is appended to
// (e.g. "https://play.google.com/store/apps/details?id=").
OpenUrlDecision DecideOpenUrl(std::string_view url, std::string_view storePagePrefix);

// True for a package identifier such as "com.example.game" (letters, digits, '_' and '.').
bool IsValidPackageIdentifier(std::string_view id);

// True for a host name made of letters, digits, '-' and '.', not starting with '-' or '.'.
bool IsValidHostName(std::string_view host);

}  // namespace sc
