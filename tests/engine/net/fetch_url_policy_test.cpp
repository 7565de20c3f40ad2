/*
 * Checks CheckFetchUrl against a table of addresses, and UrlForLog on a control character and on
 * an overlong string. A failing row prints its address, and for a wrong verdict the reason too, so
 * the rows need no names.
 */
#include "engine/net/fetch_url_policy.h"

#include <gtest/gtest.h>

namespace sc {
namespace {

TEST(FetchUrlPolicy, AllowsHttpsAnywhereAndHttpOnlyToLoopback) {
  struct Case {
    const char* url;
    bool allowed;
    bool loopback;
  };
  const Case cases[] = {
      {"https://example.com/Apps.xml", true, false},
      {"HTTPS://EXAMPLE.COM/a", true, false},
      {"https://127.0.0.1/x", true, true},
      {"http://127.0.0.1:8080/x", true, true},
      {"http://127.200.3.4/x", true, true},
      {"http://localhost/x", true, true},
      {"http://LocalHost:1/x", true, true},
      {"http://[::1]:9/x", true, true},
      {"http://example.com/x", false, false},
      {"http://128.0.0.1/x", false, false},
      {"http://10.0.0.1/x", false, false},
      {"http://localhost.example.com/x", false, false},
      {"http://127.0.0.1.nip.io/x", false, false},
      {"http://[::2]/x", false, false},
      {"file:///etc/passwd", false, false},
      {"FILE:///etc/passwd", false, false},
      {"ftp://example.com/a", false, false},
      {"gopher://127.0.0.1/", false, false},
      {"market://details?id=a.b", false, false},
      {"javascript:alert(1)", false, false},
      {"/relative/path", false, false},
      {"", false, false},
      {"https://exa mple.com/", false, false},
      {"https://example.com/\r\nHost: x", false, false},
  };
  for (const Case& c : cases) {
    const FetchUrlVerdict v = CheckFetchUrl(c.url);
    EXPECT_EQ(v.allowed, c.allowed) << c.url << " -> " << v.reason;
    if (c.allowed) {
      EXPECT_EQ(v.loopback, c.loopback) << c.url;
    }
    // A reason must be present exactly when the address is refused.
    EXPECT_EQ(v.reason.empty(), c.allowed) << c.url;
  }
}

TEST(FetchUrlPolicy, LogCopyIsPrintableAndBounded) {
  EXPECT_EQ(UrlForLog("a\nb"), "a\\x0ab");
  const std::string longUrl(1000, 'x');
  EXPECT_LT(UrlForLog(longUrl).size(), 200u);
}

}  // namespace
}  // namespace sc
