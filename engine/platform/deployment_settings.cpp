#include "engine/platform/deployment_settings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/core/log.h"
#include "engine/platform/log_text.h"
#include "engine/platform/open_url_policy.h"
#include "engine/platform/platform.h"

namespace sc {
namespace {

using json = nlohmann::json;

constexpr size_t kMaxFileBytes = 64 * 1024;
constexpr size_t kMaxText = 512;
constexpr size_t kMaxTestDevices = 16;

std::optional<DeploymentSettings>& Current() {
  static std::optional<DeploymentSettings> settings;
  return settings;
}

bool ReadString(const json& obj, const char* key, std::string& out, std::string& error) {
  auto it = obj.find(key);
  if (it == obj.end()) return true;
  if (!it->is_string() || it->get_ref<const std::string&>().size() > kMaxText) {
    error = std::string("'") + key + "' must be a string of at most 512 characters";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool Printable(std::string_view s) {
  for (unsigned char c : s) {
    if (c < 0x20 || c == 0x7f) return false;
  }
  return true;
}

void ApplyEnvironment(DeploymentSettings& s) {
  const char* promo = std::getenv("SCOPECLAW_PROMO_URL");
  if (!promo || !*promo) return;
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
  const json root = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    error = "not valid JSON";
    return false;
  }
  if (!root.is_object()) {
    error = "the top level must be an object";
    return false;
  }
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
        !ReadString(*ads, "rewardedUnitId", s.rewardedUnitId, error)) {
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

bool DeploymentSettings::Load(const std::filesystem::path& path) {
  DeploymentSettings s;
  bool used = false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("Deployment: cannot read '{}'; using built-in defaults", PrintableForLog(path.string()));
  } else {
    std::string text;
    text.resize(kMaxFileBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    std::string error;
    if (text.size() > kMaxFileBytes) {
      Log::Error("Deployment: '{}' is larger than {} bytes; using built-in defaults", PrintableForLog(path.string()),
                 kMaxFileBytes);
    } else if (!Parse(text, s, error)) {
      Log::Error("Deployment: '{}' is bad ({}); using built-in defaults", PrintableForLog(path.string()),
                 PrintableForLog(error));
    } else {
      used = true;
    }
  }
  ApplyEnvironment(s);
  LogSummary(s);
  Current() = std::move(s);
  return used;
}

const DeploymentSettings& DeploymentSettings::Get() {
  if (!Current()) {
    const std::filesystem::path content = Platform::ContentDir();
    if (content.empty()) {
      Log::Error("Deployment: no content folder; using built-in defaults");
      DeploymentSettings s;
      ApplyEnvironment(s);
      Current() = std::move(s);
    } else {
      Load(content / "data" / "deployment.json");
    }
  }
  return *Current();
}

void DeploymentSettings::Set(const DeploymentSettings& settings) { Current() = settings; }

}  // namespace sc
