/*
 * Covers the decision whether an address may be opened, and the platform call that applies it,
 * records what was accepted and hands it to a launcher. The policy is a plain function of the
 * address and a store prefix, tested by a table. The platform tests swap in a launcher that notes
 * addresses instead of opening them. Launcher, opened list and deployment settings are static
 * state shared by the whole process, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/deployment_settings.h"
#include "engine/platform/open_url_policy.h"
#include "engine/platform/platform.h"

namespace sc {
namespace {

// The package id from a market address is appended to this to form the web address.
constexpr const char* kStorePrefix = "https://play.google.com/store/apps/details?id=";

TEST(OpenUrlPolicy, AllowsWebAndStoreAddressesOnly) {
  struct Case {
    const char* url;
    const char* launched;  // null: refused
  };
  // Accepted web addresses come back unchanged, even with an upper-case scheme, a user name, a
  // bracketed IPv6 host or an empty port. A market address passes only as `details?id=` with a
  // package id and nothing after it, and is rewritten to the prefix plus that id. Refused ones
  // include a port above 65535 (99999), a missing host, a host starting with a dash, and spaces,
  // line breaks or non-ASCII letters.
  const Case cases[] = {
      {"https://example.com/game", "https://example.com/game"},
      {"http://example.com", "http://example.com"},
      {"HTTPS://Example.com:8443/a?b=c#d", "HTTPS://Example.com:8443/a?b=c#d"},
      {"https://user@example.com/", "https://user@example.com/"},
      {"https://[2001:db8::1]/x", "https://[2001:db8::1]/x"},
      {"http://[::1]:8080/a", "http://[::1]:8080/a"},
      {"https://example.com:/", "https://example.com:/"},
      {"http://[:]/", nullptr},
      {"http://[]/", nullptr},
      {"https://[::1]x/", nullptr},
      {"https://example.com:99999/", nullptr},
      {"https://example.com:80a/", nullptr},
      {"https://good.example@evil.example@other.example/", nullptr},
      {"market://details?id=com.scopeclaw.game", "https://play.google.com/store/apps/details?id=com.scopeclaw.game"},
      {"MARKET://details?id=a.b_c", "https://play.google.com/store/apps/details?id=a.b_c"},
      {"market://search?q=dinosaur", nullptr},
      {"market://details?id=", nullptr},
      {"market://details?id=a.b&referrer=x", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"intent://scan/#Intent;scheme=zxing;end", nullptr},
      {"ftp://example.com/x", nullptr},
      {"steam://run/1", nullptr},
      {"https://", nullptr},
      {"https:///path", nullptr},
      {"https://-rf/", nullptr},
      {"https://exa mple.com/", nullptr},
      {"https://example.com/\n--help", nullptr},
      {"https://exämple.com/", nullptr},
      {"example.com", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const OpenUrlDecision d = DecideOpenUrl(c.url, kStorePrefix);
    // A null `launched` marks a refusal, so one column gives both the verdict and the expected
    // address.
    EXPECT_EQ(d.allowed, c.launched != nullptr) << c.url << ": " << d.reason;
    if (c.launched) {
      EXPECT_EQ(d.launchAddress, c.launched) << c.url;
    } else {
      // A refusal must come with a reason.
      EXPECT_FALSE(d.reason.empty()) << c.url;
    }
  }
}

class OpenUrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DeploymentSettings settings;
    settings.storeHost = "store.example.org";
    DeploymentSettings::Set(settings);
    Platform::ClearOpenedUrls();
    // The setter returns the launcher it replaces, kept for TearDown. The new one captures `this`,
    // so it must be taken out again before the fixture is destroyed. Returning true reports the
    // launch as done.
    previous_ = Platform::SetUrlLauncher([this](const std::string& address) {
      launched.push_back(address);
      return true;
    });
  }
  void TearDown() override {
    Platform::SetUrlLauncher(std::move(previous_));
    Platform::ClearOpenedUrls();
    DeploymentSettings::Set(DeploymentSettings{});
  }

  std::vector<std::string> launched;

 private:
  Platform::UrlLauncher previous_;
};

TEST_F(OpenUrlTest, RecordsAcceptedAddressesAndLogsRefusals) {
  LogCapture log;
  EXPECT_TRUE(Platform::OpenURL("https://example.com/more"));
  // The settings supply a market address, which the policy rewrites to the store host set in
  // SetUp. This ties the settings, the policy and the launcher together in one call.
  EXPECT_TRUE(Platform::OpenURL(DeploymentSettings::Get().StoreSchemeUrl()));
  EXPECT_FALSE(Platform::OpenURL("file:///home/player/.ssh/id_rsa"));

  // The refused file address leaves no entry. An accepted one keeps both forms: what the caller
  // asked for and what was launched.
  ASSERT_EQ(Platform::OpenedUrls().size(), 2u);
  EXPECT_EQ(Platform::OpenedUrls()[1].requested, "market://details?id=com.scopeclaw.game");
  EXPECT_EQ(Platform::OpenedUrls()[1].launched, "https://store.example.org/store/apps/details?id=com.scopeclaw.game");
  EXPECT_EQ(launched, (std::vector<std::string>{"https://example.com/more",
                                                "https://store.example.org/store/apps/details?id=com.scopeclaw.game"}));
  EXPECT_TRUE(log.Contains("refused to open 'file:///home/player/.ssh/id_rsa'"));
}

TEST_F(OpenUrlTest, DefaultLauncherOnlyLogsWithoutAWindow) {
  // Null selects the default launcher. The fixture's own launcher is dropped here, while
  // `previous_` still holds the one from before SetUp.
  Platform::SetUrlLauncher(nullptr);
  LogCapture log;
  // Without a window the call still counts as a success and is recorded, though nothing is
  // launched.
  EXPECT_TRUE(Platform::OpenURL("https://example.com/"));
  EXPECT_TRUE(log.Contains("not launching"));
  EXPECT_EQ(Platform::OpenedUrls().size(), 1u);
}

TEST(ScreenSleep, IsRememberedWithoutAWindow) {
  Platform::SetScreenSleep(false);
  EXPECT_FALSE(Platform::ScreenSleepAllowed());
  // Ending on true also leaves sleep allowed for tests that run later in the same process.
  Platform::SetScreenSleep(true);
  EXPECT_TRUE(Platform::ScreenSleepAllowed());
}

}  // namespace
}  // namespace sc
