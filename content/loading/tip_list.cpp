/*
 * Loads the loading-screen tips and checks them before use. LoadTips reads the file and passes its
 * bytes to ReadTips, which refuses the whole document at the first fault instead of dropping
 * single entries; the fault comes back as text and LoadTips logs it.
 */
#include "content/loading/tip_list.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/json_document.h"
#include "engine/platform/platform_files.h"

namespace content {

namespace {
constexpr size_t kMaxTipLength = 240;
constexpr size_t kMaxTips = 200;
}  // namespace

bool ReadTips(std::string_view json, std::string_view fileName, std::vector<std::string>& out, std::string& error) {
  const std::string file(fileName);
  const sc::JsonParse parsed = sc::ParseJson(json);
  if (!parsed.ok()) {
    error = file + ": " + parsed.error;
    return false;
  }
  const nlohmann::json& doc = parsed.doc;
  if (!doc.is_object() || !doc.contains("tips")) {
    error = file + ": tips: missing (expected {\"tips\": [\"...\"]})";
    return false;
  }
  const nlohmann::json& tips = doc.at("tips");
  if (!tips.is_array() || tips.empty()) {
    error = file + ": tips: must be a non-empty list of texts";
    return false;
  }
  if (tips.size() > kMaxTips) {
    error = file + ": tips: more than " + std::to_string(kMaxTips) + " entries";
    return false;
  }
  // Entries gather here and move to `out` only after the last one passes, so a fault in tips[2]
  // does not leave the first two behind.
  std::vector<std::string> read;
  for (size_t i = 0; i < tips.size(); ++i) {
    const nlohmann::json& tip = tips[i];
    const std::string where = file + ": tips[" + std::to_string(i) + "]: ";
    // The type test must come first, because get_ref throws on a value that is not a string.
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

std::vector<std::string> LoadTips(std::string_view contentPath) {
  std::vector<std::string> tips;
  const sc::FileRead file = sc::PlatformFiles::ReadContentFile(contentPath);
  if (!file.ok()) {
    sc::Log::Error("{}; the loading screen shows no tips", sc::PrintableForLog(file.error));
    return tips;
  }
  std::string error;
  // For "data/tips.json" rfind gives 4, so the name starts at 5 and reads "tips.json"; without a
  // slash, npos + 1 wraps to 0 and the whole path is used.
  if (!ReadTips(file.bytes, contentPath.substr(contentPath.rfind('/') + 1), tips, error))
    sc::Log::Error("{}", sc::PrintableForLog(error, sc::kMaxDataErrorLength));
  return tips;
}

}  // namespace content
