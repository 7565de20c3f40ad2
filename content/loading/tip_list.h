#pragma once
// The loading-screen tips, kept in content/data/tips.json as {"tips": ["...", ...]} so a tip
// changes without touching code.
#include <string>
#include <string_view>
#include <vector>

namespace content {

inline constexpr std::string_view kTipsFile = "data/tips.json";

// Parses the tips document. On any fault returns false and leaves `error` naming the file, the
// entry and the field ("tips.json: tips[2]: must be a non-empty string"); `out` is untouched.
bool ReadTips(std::string_view json, std::string_view fileName, std::vector<std::string>& out, std::string& error);

// Reads a tips file from the content (kTipsFile by default). A missing or bad file logs the error
// and gives no tips (the loading screen then shows none).
std::vector<std::string> LoadTips(std::string_view contentPath = kTipsFile);

}  // namespace content
