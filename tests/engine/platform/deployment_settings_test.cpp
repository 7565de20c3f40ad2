/*
 * Checks how deployment settings are read from a JSON content file, overridden by the environment
 * and published as one shared object. Load finds the file and sets what Get returns, while Parse
 * works on text and a caller's object, so faults can be tested without files. Tests that need
 * their own file place it in a temporary content folder, which must exist before Load is called.
 */
#include "engine/platform/deployment_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/log.h"
#include "tests/engine/platform/content_dir_scope.h"

namespace sc {
namespace {

// Both the promotion variable and the shared settings outlive a single test, so they are reset
// here to keep one test's values out of the next.
class DeploymentSettingsTest : public ::testing::Test {
 protected:
  // A value inherited from the shell would otherwise replace the list address in the file.
  void SetUp() override { unsetenv("SCOPECLAW_PROMO_URL"); }
  void TearDown() override {
    unsetenv("SCOPECLAW_PROMO_URL");
    DeploymentSettings::Set(DeploymentSettings{});
  }
};

TEST_F(DeploymentSettingsTest, LoadsAFileAndTheEnvironmentOverridesTheListAddress) {
  test::ContentDirScope content;
  // The interstitial cap leaves out perDay on purpose, to show that an absent count reads as 0.
  content.Write("data/deployment.json", R"({
    "packageIdentifier": "org.example.hunt", "productName": "Hunt", "storeHost": "store.example.org",
    "adverts": {"testMode": false, "interstitialUnitId": "unit-inter-123456", "rewardedUnitId": "unit-rew-654321",
                "testDeviceIds": ["AAAABBBBCCCCDDDDEEEEFFFF00001111"],
                "interstitialCap": {"minIntervalSeconds": 90}, "rewardedCap": {"minIntervalSeconds": 180, "perDay": 10}},
    "promotionListUrl": "https://promo.example.org/Apps.xml"})");
  LogCapture log;
  ASSERT_TRUE(DeploymentSettings::Load());
  EXPECT_TRUE(log.Contains("Deployment: package org.example.hunt"));
  const DeploymentSettings& s = DeploymentSettings::Get();
  EXPECT_EQ(s.packageIdentifier, "org.example.hunt");
  EXPECT_EQ(s.productName, "Hunt");
  EXPECT_FALSE(s.advertTestMode);
  EXPECT_EQ(s.interstitialUnitId, "unit-inter-123456");
  EXPECT_EQ(s.rewardedUnitId, "unit-rew-654321");
  EXPECT_EQ(s.testDeviceIds, std::vector<std::string>{"AAAABBBBCCCCDDDDEEEEFFFF00001111"});
  EXPECT_EQ(s.promotionListUrl, "https://promo.example.org/Apps.xml");
  EXPECT_EQ(s.interstitialCap.minIntervalSeconds, 90.0f);
  EXPECT_EQ(s.interstitialCap.perDay, 0);
  EXPECT_EQ(s.rewardedCap.minIntervalSeconds, 180.0f);
  EXPECT_EQ(s.rewardedCap.perDay, 10);
  // The web address is built from storeHost and the package, the market address from the package
  // alone.
  EXPECT_EQ(s.StorePageUrl(), "https://store.example.org/store/apps/details?id=org.example.hunt");
  EXPECT_EQ(s.StoreSchemeUrl(), "market://details?id=org.example.hunt");
  // Advert identifiers never reach the log whole.
  for (const auto& line : log.lines()) {
    // The search is for the whole identifier, so a shortened form in the log would still pass.
    EXPECT_EQ(line.text.find("unit-inter-123456"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("unit-rew-654321"), std::string::npos) << line.text;
  }

  // Loading again with the variable set changes the list address, while the package still comes
  // from the file.
  setenv("SCOPECLAW_PROMO_URL", "http://127.0.0.1:8123/Apps.xml", 1);
  ASSERT_TRUE(DeploymentSettings::Load());
  EXPECT_EQ(DeploymentSettings::Get().promotionListUrl, "http://127.0.0.1:8123/Apps.xml");
  EXPECT_EQ(DeploymentSettings::Get().packageIdentifier, "org.example.hunt");
}

TEST_F(DeploymentSettingsTest, BadOrMissingFilesGiveDefaultsAndAnError) {
  const DeploymentSettings defaults;
  // The entries cover broken syntax, a root that is not an object, wrong field types, and text
  // with characters the field refuses. The \n in the last one is a JSON escape, so the parsed name
  // holds a real line break.
  const char* bad[] = {
      "{ not json",
      "[1, 2]",
      R"({"packageIdentifier": 7})",
      R"({"packageIdentifier": "com.x; rm -rf /"})",
      R"({"storeHost": "evil.example/path?"})",
      R"({"adverts": {"testDeviceIds": "ABC"}})",
      R"({"adverts": {"testMode": "yes"}})",
      R"({"productName": "line\nbreak"})",
  };
  test::ContentDirScope content;
  for (const char* text : bad) {
    content.Write("data/bad.json", text);
    // A new capture for each text makes the count of one error apply to that text alone.
    LogCapture log;
    EXPECT_FALSE(DeploymentSettings::Load("data/bad.json")) << text;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
    EXPECT_EQ(DeploymentSettings::Get().packageIdentifier, defaults.packageIdentifier) << text;
    EXPECT_EQ(DeploymentSettings::Get().storeHost, defaults.storeHost) << text;
  }
  LogCapture log;
  EXPECT_FALSE(DeploymentSettings::Load("data/missing.json"));
  EXPECT_TRUE(log.Contains("data/missing.json: no such content file"));
  EXPECT_EQ(DeploymentSettings::Get().productName, "Scope & Claw");
}

TEST_F(DeploymentSettingsTest, HostileFilesAreRefusedNamingTheField) {
  // The error is the expected start of the message, so the wording after it may change freely.
  struct Case {
    std::string text;
    const char* error;
  };
  // 1e400 does not fit a double and is refused as a number, while 3e9 does fit and is refused for
  // its type. The 10000 nested brackets must end in an error, not in exhausted stack.
  const Case cases[] = {
      {R"({"adverts": {"testMode": 1e400}})", "adverts.testMode: number 1e400 is out of range"},
      {R"({"adverts": {"testMode": -1e400}})", "adverts.testMode: number -1e400 is out of range"},
      {R"({"adverts": {"testMode": 3e9}})", "'adverts.testMode' must be true or false"},
      {R"({"productName": 7})", "'productName' must be a string"},
      {R"({"adverts": {"rewardedCap": {"minIntervalSeconds": -1}}})", "'adverts.rewardedCap.minIntervalSeconds' must be"},
      {R"({"adverts": {"rewardedCap": {"perDay": 2.5}}})", "'adverts.rewardedCap.perDay' must be a whole"},
      {R"({"adverts": {"interstitialCap": 90}})", "'adverts.interstitialCap' must be an object"},
      {R"({"adverts": {"testDeviceIds": {}}})", "'adverts.testDeviceIds' must be a list"},
      {R"({"adverts": {"testDeviceIds": )" + std::string(10000, '[') + std::string(10000, ']') + "}}",
       "adverts.testDeviceIds[0][0]"},
      {"{\"productName\": \"Hunt\xff\"}", "productName: not valid JSON: invalid string: ill-formed UTF-8 byte"},
      {"", "empty: no JSON document"},
  };
  for (const Case& c : cases) {
    DeploymentSettings s;
    std::string error;
    EXPECT_FALSE(DeploymentSettings::Parse(c.text, s, error)) << c.error;
    // Searching backwards from position 0 can match at the start only, which makes this a prefix
    // test.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    // A refused text must leave the product name at its default, even where the fault lies in that
    // very field.
    EXPECT_EQ(s.productName, DeploymentSettings{}.productName);
  }
}

TEST_F(DeploymentSettingsTest, TheShippedFileIsFoundAndValid) {
  LogCapture log;
  EXPECT_TRUE(DeploymentSettings::Load());  // found from the test executable's folder upwards
  // The built-in defaults carry the same product name, so the result of Load and this count are
  // what tell a real load from a fallback.
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(DeploymentSettings::Get().productName, "Scope & Claw");
}

}  // namespace
}  // namespace sc
