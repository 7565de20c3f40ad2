#pragma once
// Which addresses the engine may fetch: https anywhere, plain http only to this machine's loopback
// addresses (127.0.0.0/8, ::1, localhost), no other scheme. Redirect targets pass the same check.
#include <string>
#include <string_view>

namespace sc {

struct FetchUrlVerdict {
  bool allowed = false;
  bool loopback = false;  // the host is a loopback address (no proxy is used for it)
  std::string reason;     // why it was refused; empty when allowed
};

FetchUrlVerdict CheckFetchUrl(std::string_view url);

// True for "localhost", an IPv4 address in 127.0.0.0/8 or the IPv6 address ::1 (brackets allowed).
bool IsLoopbackHost(std::string_view host);

// A printable, bounded copy of an address for log lines (control bytes escaped, long text cut).
std::string UrlForLog(std::string_view url);

}  // namespace sc
