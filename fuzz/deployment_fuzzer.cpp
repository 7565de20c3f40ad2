// Deployment settings through their reader: on success the store addresses built from them pass
// the open policy as the game's own store pages; on failure the settings are left as they were.
#include <string>

#include "engine/platform/deployment_settings.h"
#include "engine/platform/open_url_policy.h"
#include "fuzz/fuzz_support.h"

namespace {

bool Same(const sc::DeploymentSettings& a, const sc::DeploymentSettings& b) {
  return a.packageIdentifier == b.packageIdentifier && a.productName == b.productName &&
         a.storeHost == b.storeHost && a.advertTestMode == b.advertTestMode &&
         a.interstitialUnitId == b.interstitialUnitId && a.rewardedUnitId == b.rewardedUnitId &&
         a.testDeviceIds == b.testDeviceIds && a.promotionListUrl == b.promotionListUrl;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sc::fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const sc::DeploymentSettings before;
  sc::DeploymentSettings settings = before;
  std::string error;
  if (!sc::DeploymentSettings::Parse(sc::fuzz::AsText(data, size), settings, error)) {
    FUZZ_CHECK(!error.empty() && Same(settings, before));
    return 0;
  }
  const std::string prefix = settings.StorePagePrefix();
  const sc::OpenUrlDecision web = sc::DecideOpenUrl(settings.StorePageUrl(), prefix);
  FUZZ_CHECK(web.allowed && !web.storeScheme && web.launchAddress == settings.StorePageUrl());
  const sc::OpenUrlDecision store = sc::DecideOpenUrl(settings.StoreSchemeUrl(), prefix);
  FUZZ_CHECK(store.allowed && store.storeScheme && store.launchAddress == settings.StorePageUrl());
  return 0;
}
