#pragma once
// What each platform's file (platform_files_<platform>.cpp) defines besides PlatformFiles::DataDir.
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/platform/platform_files.h"

namespace sc::detail {

// Reads a content path that already passed PlatformFiles::IsContentPath: the whole file, or an
// error when it is missing, unreadable or larger than maxBytes.
FileRead ReadCheckedContentFile(std::string_view relativePath, size_t maxBytes);

// The whole file, or an error naming it as `name` (unreadable, or larger than maxBytes).
FileRead ReadWholeFile(const std::filesystem::path& file, std::string_view name, size_t maxBytes);

}  // namespace sc::detail
