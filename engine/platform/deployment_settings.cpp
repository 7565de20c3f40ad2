/*
 * Reads deployment settings from JSON text, checks them and keeps one process-wide copy. Load
 * starts from the built-in defaults, lets Parse overlay the file, applies the environment override
 * and stores the result; Get triggers that on first use unless Set or Load came earlier. Parse
 * works on a copy and commits it only after every check has passed, so a bad file never leaves a
 * mix of old and new values.
 */
#include "engine/platform/deployment_settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/json_document.h"
#include "engine/platform/log_text.h"
#include "engine/platform/open_url_policy.h"
#include "engine/platform/platform_files.h"

namespace sc {
namespace {

using json = nlohmann::json;

constexpr size_t kMaxFileBytes = 64 * 1024;
// Counted in bytes. The error texts below spell out this limit and the device limit, so change
// them together.
constexpr size_t kMaxText = 512;
constexpr size_t kMaxTestDevices = 16;

// An empty optional means nothing has been loaded or set yet, which is what Get tests. Being local
// to the function, it is built on first use and does not depend on static initialisation order.
std::optional<DeploymentSettings>& Current() {
  static std::optional<DeploymentSettings> settings;
  return settings;
}

bool ReadString(const json& obj, const char* key, std::string& out, std::string& error) {
  auto it = obj.find(key);
  // An absent key is a success that leaves `out` alone; this is how defaults survive a partial
  // file.
  if (it == obj.end()) return true;
  if (!it->is_string() || it->get_ref<const std::string&>().size() > kMaxText) {
    error = std::string("'") + key + "' must be a string of at most 512 characters";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

// {"minIntervalSeconds": 0 to one day, "perDay": 0 to 1000}; absent keys keep their values.
bool ReadCap(const json& ads, const char* key, AdFrequencyCap& out, std::string& error) {
  auto it = ads.find(key);
  if (it == ads.end()) return true;
  // The opening quote is closed by each message, giving for example 'adverts.rewardedCap.perDay'.
  const std::string name = std::string("'adverts.") + key;
  if (!it->is_object()) {
    error = name + "' must be an object";
    return false;
  }
  // Filled as a copy, so a good interval followed by a bad perDay changes nothing in `out`.
  AdFrequencyCap cap = out;
  if (auto interval = it->find("minIntervalSeconds"); interval != it->end()) {
    if (!interval->is_number() || interval->get<double>() < 0.0 ||
        interval->get<double>() > AdFrequencyCap::kDaySeconds) {
      error = name + ".minIntervalSeconds' must be 0 to 86400";
      return false;
    }
    cap.minIntervalSeconds = interval->get<float>();
  }
  if (auto perDay = it->find("perDay"); perDay != it->end()) {
    // A value written as 2.0 is a float to the parser and is refused. An unsigned number too large
    // for long long turns negative in the conversion and fails the range check as well.
    if (!perDay->is_number_integer() || perDay->get<long long>() < 0 || perDay->get<long long>() > 1000) {
      error = name + ".perDay' must be a whole number 0 to 1000";
      return false;
    }
    cap.perDay = perDay->get<int>();
  }
  out = cap;
  return true;
}

bool Printable(std::string_view s) {
  // Unsigned matters here: as signed chars, UTF-8 bytes from 0x80 up would be negative and be
  // refused as control characters.
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

void ApplyEnvironment(DeploymentSettings& s) {
  const char* promo = std::getenv("SCOPECLAW_PROMO_URL");
  if (!promo || !*promo) return;
  // A refused override keeps the address already in `s`, from the file or the defaults.
  if (std::string_view(promo).size() > kMaxText || !Printable(promo)) {
    Log::Warning("Deployment: ignoring SCOPECLAW_PROMO_URL (not a printable address)");
    return;
  }
  s.promotionListUrl = promo;
  Log::Info("Deployment: promotion list address from SCOPECLAW_PROMO_URL: {}", PrintableForLog(promo));
}

void LogSummary(const DeploymentSettings& s) {
  Log::Debug("Deployment: package {}, store {}, adverts {} (interstitial {}, rewarded {}, {} test device(s))",
             s.packageIdentifier, s.storeHost, s.advertTestMode ? "test mode" : "live",
             RedactIdentifier(s.interstitialUnitId), RedactIdentifier(s.rewardedUnitId), s.testDeviceIds.size());
}

}  // namespace

std::string DeploymentSettings::StorePagePrefix() const {
  return "https://" + storeHost + "/store/apps/details?id=";
}

bool DeploymentSettings::Parse(std::string_view text, DeploymentSettings& out, std::string& error) {
  const JsonParse parsed = ParseJson(text);
  if (!parsed.ok()) {
    error = parsed.error;
    return false;
  }
  const json& root = parsed.doc;
  if (!root.is_object()) {
    error = "the top level must be an object";
    return false;
  }
  // Absent keys keep their values because reading starts from what `out` holds.
  DeploymentSettings s = out;
  if (!ReadString(root, "packageIdentifier", s.packageIdentifier, error) ||
      !ReadString(root, "productName", s.productName, error) ||
      !ReadString(root, "storeHost", s.storeHost, error) ||
      !ReadString(root, "promotionListUrl", s.promotionListUrl, error)) {
    return false;
  }
  if (auto ads = root.find("adverts"); ads != root.end()) {
    if (!ads->is_object()) {
      error = "'adverts' must be an object";
      return false;
    }
    if (!ReadString(*ads, "interstitialUnitId", s.interstitialUnitId, error) ||
        !ReadString(*ads, "rewardedUnitId", s.rewardedUnitId, error) ||
        !ReadCap(*ads, "interstitialCap", s.interstitialCap, error) ||
        !ReadCap(*ads, "rewardedCap", s.rewardedCap, error)) {
      return false;
    }
    if (auto mode = ads->find("testMode"); mode != ads->end()) {
      if (!mode->is_boolean()) {
        error = "'adverts.testMode' must be true or false";
        return false;
      }
      s.advertTestMode = mode->get<bool>();
    }
    if (auto devices = ads->find("testDeviceIds"); devices != ads->end()) {
      if (!devices->is_array() || devices->size() > kMaxTestDevices) {
        error = "'adverts.testDeviceIds' must be a list of at most 16 strings";
        return false;
      }
      // The file's list replaces the earlier one, so an empty list leaves no test devices.
      s.testDeviceIds.clear();
      for (const json& d : *devices) {
        if (!d.is_string() || d.get_ref<const std::string&>().size() > kMaxText) {
          error = "'adverts.testDeviceIds' must hold strings";
          return false;
        }
        s.testDeviceIds.push_back(d.get<std::string>());
      }
    }
  }
  // Checked after all reading, so values carried over from `out` are covered too. The package and
  // host go into store addresses unescaped, which is why their character sets are limited.
  if (!IsValidPackageIdentifier(s.packageIdentifier)) {
    error = "'packageIdentifier' must be letters, digits, '_' and '.'";
    return false;
  }
  if (!IsValidHostName(s.storeHost)) {
    error = "'storeHost' must be a host name";
    return false;
  }
  if (!Printable(s.productName) || !Printable(s.promotionListUrl) || !Printable(s.interstitialUnitId) ||
      !Printable(s.rewardedUnitId)) {
    error = "text values must not hold control characters";
    return false;
  }
  out = std::move(s);
  return true;
}

bool DeploymentSettings::Load(std::string_view contentPath) {
  DeploymentSettings s;
  bool used = false;
  const FileRead file = PlatformFiles::ReadContentFile(contentPath, kMaxFileBytes);
  std::string error;
  if (!file.ok()) {
    Log::Error("Deployment: {}; using built-in defaults", PrintableForLog(file.error));
  } else if (!Parse(file.bytes, s, error)) {
    Log::Error("Deployment: {} is bad ({}); using built-in defaults", PrintableForLog(contentPath),
               PrintableForLog(error));
  } else {
    used = true;
  }
  // Runs after a failed read as well, so the override also applies on top of the defaults.
  ApplyEnvironment(s);
  LogSummary(s);
  Current() = std::move(s);
  return used;
}

// The reference stays valid across a later Load or Set, which assign into the same object, so a
// holder sees the new values.
const DeploymentSettings& DeploymentSettings::Get() {
  if (!Current()) Load();
  return *Current();
}

void DeploymentSettings::Set(const DeploymentSettings& settings) { Current() = settings; }

}  // namespace sc
