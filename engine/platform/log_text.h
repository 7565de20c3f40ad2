#pragma once
// Helpers that keep outside text and secrets out of log lines.
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace sc {

// PrintableForLog (engine/core/log.h) makes outside text safe for a log line.

// Shows only the start of an identifier and its length: "ca-a…(38 chars)".
std::string RedactIdentifier(std::string_view id);

}  // namespace sc
