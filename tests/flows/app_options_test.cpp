// The game's command line: every value is checked before anything opens, and a bad one is a
// message saying what is wrong with it.
#include "app/scopeclaw/app_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scopeclaw {
namespace {

TEST(AppOptions, NumbersSayWhatIsWrongWithThem) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // Messages are compared whole. A minus sign before digits is refused for its sign, while a plus
  // sign, a lone minus or trailing text means it is no number at all. The limits are those of a
  // signed 32-bit int for frames and coins and of an unsigned 64-bit one for the seed, whose row
  // is one above the maximum. In the last row the escape byte comes back as the visible text \x1b,
  // so the message carries no raw control character.
  const Case cases[] = {
      {{"--frames", "-1"}, "--frames must not be negative: '-1'"},
      {{"--frames", "99999999999"}, "--frames is too large (at most 2147483647): '99999999999'"},
      {{"--frames", "12x"}, "--frames needs a whole number, not '12x'"},
      {{"--frames", "+5"}, "--frames needs a whole number, not '+5'"},
      {{"--frames", "-"}, "--frames needs a whole number, not '-'"},
      {{"--seed", "-5"}, "--seed must not be negative: '-5'"},
      {{"--seed", "18446744073709551616"},
       "--seed is too large (at most 18446744073709551615): '18446744073709551616'"},
      {{"--autoplay", "0:1", "--coins", "-1"}, "--coins must not be negative: '-1'"},
      {{"--autoplay", "0:1", "--coins", "3000000000"}, "--coins is too large (at most 2147483647): '3000000000'"},
      {{"--frames", "1\x1b[2J"}, "--frames needs a whole number, not '1\\x1b[2J'"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args.front() << " " << c.args.back();

  // The accepted side of the same limits: zero frames, and the largest seed and coin count that
  // still fit.
  const ParseResult good = ParseOptions({"--frames", "0", "--seed", "18446744073709551615", "--autoplay", "0:1",
                                         "--coins", "2147483647", "--window", "2340x1080"});
  // The options mean something only when the error is empty, so a failure here stops the test.
  ASSERT_EQ(good.error, "");
  EXPECT_EQ(good.options.frames, 0);
  EXPECT_EQ(good.options.seed, 18446744073709551615ull);
  EXPECT_EQ(good.options.coins, 2147483647);
  EXPECT_EQ(good.options.windowWidth, 2340);
  EXPECT_EQ(good.options.windowHeight, 1080);
}

TEST(AppOptions, EmptyOrMalformedValuesAreErrors) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // A missing value, an empty one and a following option all count as no value: --headless is not
  // swallowed as the plan of --autoplay. Shape is checked apart from range, so 100x768 is well
  // formed but has a side under 200, while a height too long to read as a number gets the shape
  // message. A mode of 7 likewise has the right form and is refused by its number.
  const Case cases[] = {
      {{"--autoplay", ""}, "--autoplay needs a value"},
      {{"--autoplay"}, "--autoplay needs a value"},
      {{"--autoplay", "--headless"}, "--autoplay needs a value"},
      {{"--autoplay", "dino"}, "--autoplay needs MODE:LEVEL (such as 0:1), a kind (sniper, assault, all) or 'soak:N', not 'dino'"},
      {{"--autoplay", "7:1"}, "--autoplay plays the modes 0 (Dino), 1 (Deer) and 2 (Wild), not mode 7"},
      {{"--autoplay", "campaign:0", "--coins", "5000"}, "--coins does not go with the campaign, which plays on earned coins"},
      {{"--screenshot", ""}, "--screenshot needs a value"},
      {{"--profile", ""}, "--profile needs a value"},
      {{"--scene", ""}, "--scene needs a value"},
      {{"--autoplay", "0:1", "--screenshot", "a.png", "--screenshot-at", "lunch"},
       "--screenshot-at takes one of menu, armoury, loading, objective, scope, bullet, result, not 'lunch'"},
      {{"--window", "1024"}, "--window needs WIDTHxHEIGHT (such as 1024x768), not '1024'"},
      {{"--window", "1024x-768"}, "--window needs WIDTHxHEIGHT (such as 1024x768), not '1024x-768'"},
      {{"--window", "x768"}, "--window needs WIDTHxHEIGHT (such as 1024x768), not 'x768'"},
      {{"--window", "100x768"}, "--window takes sides of 200 to 8192 pixels, not '100x768'"},
      {{"--window", "1024x99999999999"}, "--window needs WIDTHxHEIGHT (such as 1024x768), not '1024x99999999999'"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseOptions(c.args).error, c.error) << c.args.front();
}

TEST(AppOptions, ViewerOpensItsOwnSceneAndStandsAlone) {
  const ParseResult viewer = ParseOptions({"--viewer", "--headless", "--frames", "60"});
  ASSERT_EQ(viewer.error, "");
  EXPECT_TRUE(viewer.options.viewer);
  // The viewer is off unless asked for.
  EXPECT_FALSE(ParseOptions({}).options.viewer);
  EXPECT_EQ(ParseOptions({"--viewer", "--scene", "RenderTest"}).error, "--viewer opens its own scene; leave out --scene");
  // The conflict is found although --viewer comes last, after a valid --autoplay.
  EXPECT_EQ(ParseOptions({"--autoplay", "0:1", "--viewer"}).error, "--viewer and --autoplay do not go together");
  // The help text has to mention the option too.
  EXPECT_NE(Usage().find("--viewer"), std::string::npos);
}

}  // namespace
}  // namespace scopeclaw
