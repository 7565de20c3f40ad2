#pragma once
// Helpers that keep outside text and secrets out of log lines.
#include <string>
#include <string_view>

namespace sc {

// A printable, bounded copy of outside text (control and non-ASCII bytes escaped, long text cut).
std::string PrintableForLog(std::string_view text, size_t maxLength = 160);

// Shows only the start of an identifier and its length: "ca-a…(38 chars)".
std::string RedactIdentifier(std::string_view id);

}  // namespace sc
