#pragma once
// Values chosen at deployment: package identifier, product name, store host, advert unit
// identifiers, test devices, advert frequency caps and the promotion list address. They live in
// content/data/deployment.json; $SCOPECLAW_PROMO_URL replaces the promotion list address.
// A missing or bad file logs an error and leaves the built-in defaults, which are safe (placeholder
// advert units, an address that resolves nowhere).
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ad_types.h"

namespace sc {

struct DeploymentSettings {
  std::string packageIdentifier = "com.scopeclaw.game";
  std::string productName = "Scope & Claw";
  std::string storeHost = "play.google.com";
  bool advertTestMode = true;
  std::string interstitialUnitId = "local-interstitial-test";
  std::string rewardedUnitId = "local-rewarded-test";
  std::vector<std::string> testDeviceIds = {"00000000000000000000000000000000"};
  // How often the advert service may show each format ("adverts.interstitialCap" and
  // "adverts.rewardedCap": {"minIntervalSeconds", "perDay"}); none unless the file sets them.
  AdFrequencyCap interstitialCap;
  AdFrequencyCap rewardedCap;
  std::string promotionListUrl = "https://promo.scopeclaw.invalid/Apps.xml";

  // "https://<storeHost>/store/apps/details?id=" : the web store page without the package.
  std::string StorePagePrefix() const;
  // The web store page of this game.
  std::string StorePageUrl() const { return StorePagePrefix() + packageIdentifier; }
  // "market://details?id=<package>": the store scheme address of this game.
  std::string StoreSchemeUrl() const { return "market://details?id=" + packageIdentifier; }

  // Parses settings text; on any error returns false, fills `error` and leaves `out` untouched.
  // Keys that are absent keep the values already in `out`.
  static bool Parse(std::string_view json, DeploymentSettings& out, std::string& error);

  static constexpr std::string_view kContentPath = "data/deployment.json";

  // Loads the content file into the process-wide settings (defaults when it is missing or bad,
  // with an error logged), then applies the environment override. Returns true when the file was
  // used.
  static bool Load(std::string_view contentPath = kContentPath);
  // The process-wide settings; the first call loads kContentPath.
  static const DeploymentSettings& Get();
  // Replaces the process-wide settings (tests, tools); the environment override is not applied.
  static void Set(const DeploymentSettings& settings);
};

}  // namespace sc
