#include "content/loading/tip_list.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/platform.h"

namespace content {

namespace {
constexpr size_t kMaxTipLength = 240;
constexpr size_t kMaxTips = 200;
}  // namespace

bool ReadTips(std::string_view json, std::string_view fileName, std::vector<std::string>& out, std::string& error) {
  const std::string file(fileName);
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded()) {
    error = file + ": not valid JSON";
    return false;
  }
  if (!doc.is_object() || !doc.contains("tips")) {
    error = file + ": tips: missing (expected {\"tips\": [\"...\"]})";
    return false;
  }
  const nlohmann::json& tips = doc["tips"];
  if (!tips.is_array() || tips.empty()) {
    error = file + ": tips: must be a non-empty list of texts";
    return false;
  }
  if (tips.size() > kMaxTips) {
    error = file + ": tips: more than " + std::to_string(kMaxTips) + " entries";
    return false;
  }
  std::vector<std::string> read;
  for (size_t i = 0; i < tips.size(); ++i) {
    const nlohmann::json& tip = tips[i];
    const std::string where = file + ": tips[" + std::to_string(i) + "]: ";
    if (!tip.is_string() || tip.get_ref<const std::string&>().empty()) {
      error = where + "must be a non-empty string";
      return false;
    }
    if (tip.get_ref<const std::string&>().size() > kMaxTipLength) {
      error = where + "longer than " + std::to_string(kMaxTipLength) + " characters";
      return false;
    }
    read.push_back(tip.get<std::string>());
  }
  out = std::move(read);
  return true;
}

std::vector<std::string> LoadTips(const std::filesystem::path& file) {
  std::vector<std::string> tips;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    sc::Log::Error("{}: cannot be read; the loading screen shows no tips", file.filename().string());
    return tips;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string error;
  if (!ReadTips(text, file.filename().string(), tips, error)) sc::Log::Error("{}", error);
  return tips;
}

std::vector<std::string> LoadTips() {
  const std::filesystem::path dir = sc::Platform::ContentDir();
  if (dir.empty()) return {};
  return LoadTips(dir / "data" / kTipsFile);
}

}  // namespace content
