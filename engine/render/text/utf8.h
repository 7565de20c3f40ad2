#pragma once
// UTF-8 decoding for text layout; malformed bytes decode as U+FFFD.
#include <cstdint>
#include <string_view>
#include <vector>

namespace sc {

std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace sc
