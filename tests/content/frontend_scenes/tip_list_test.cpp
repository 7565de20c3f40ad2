/*
 * Checks the loading tips: the shipped file must load without a logged error, and malformed
 * documents must be refused with an error that names the file and the faulty entry.
 */
#include "content/loading/tip_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace content {
namespace {

TEST(TipListTest, ShippedTipsLoad) {
  sc::LogCapture log;
  const std::vector<std::string> tips = LoadTips();
  EXPECT_GE(tips.size(), 10u);
  EXPECT_FALSE(log.Contains("tips.json")) << "no error about the file";
}

TEST(TipListTest, BadDocumentsAreRejectedNamingTheFaultyEntry) {
  struct Case {
    const char* json;
    const char* error;
  };
  const Case cases[] = {
      {"{", "tips.json: not valid JSON"},
      {"[]", "tips.json: tips: missing"},
      {R"({"tip": ["a"]})", "tips.json: tips: missing"},
      {R"({"tips": "a"})", "tips.json: tips: must be a non-empty list"},
      {R"({"tips": []})", "tips.json: tips: must be a non-empty list"},
      {R"({"tips": ["a", 3]})", "tips.json: tips[1]: must be a non-empty string"},
      {R"({"tips": ["a", "b", ""]})", "tips.json: tips[2]: must be a non-empty string"},
  };
  for (const Case& c : cases) {
    // A rejected document must leave the caller's list untouched, which the "kept" entry shows.
    std::vector<std::string> out{"kept"};
    std::string error;
    EXPECT_FALSE(ReadTips(c.json, "tips.json", out, error)) << c.json;
    // rfind from position 0 is a starts-with test, so detail after the expected text is allowed.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.json << " gave: " << error;
    EXPECT_EQ(out, std::vector<std::string>{"kept"});
  }
  std::vector<std::string> out;
  std::string error;
  // One tip of 300 characters breaks the limit of 240; here the whole message must match.
  EXPECT_FALSE(ReadTips(R"({"tips": [")" + std::string(300, 'x') + R"("]})", "tips.json", out, error));
  EXPECT_EQ(error, "tips.json: tips[0]: longer than 240 characters");
}

}  // namespace
}  // namespace content
