/*
 * Turns the argument list into AppOptions or an error message in one left-to-right pass. Options
 * with a value take the following argument, and numbers go through ReadCount, which returns an
 * empty string for success. Plans and moments are checked with the autoplay parsers, but only
 * their text is kept. Rules that join several options wait until the pass is over. Nothing is
 * printed here; reporting is left to the caller.
 */
#include "app/scopeclaw/app_options.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

#include "app/autoplay/autoplay_plan.h"
#include "app/autoplay/campaign_plan.h"
#include "app/autoplay/moment.h"
#include "engine/core/log.h"

namespace scopeclaw {
namespace {

constexpr size_t kMaxShownArgument = 60;

// A command-line text as a message shows it: quoted, control bytes escaped, cut when long.
std::string Shown(const std::string& text) { return "'" + sc::PrintableForLog(text, kMaxShownArgument) + "'"; }

// Reads a whole number from 0 to the largest T into `out`; on a bad value returns the message.
template <class T>
std::string ReadCount(const std::string& option, const std::string& text, T& out) {
  // The sign is split off so that "-5" gets the message about negatives while "-0" reads as 0. A
  // lone "-" keeps its dash and fails the digit test.
  const bool negative = text.size() > 1 && text[0] == '-';
  const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return option + " needs a whole number, not " + Shown(text);
  if (negative && digits.find_first_not_of('0') != std::string_view::npos)
    return option + " must not be negative: " + Shown(text);
  T value{};
  // The text is known to be all digits by now, so overflow is the one way left to fail. With a
  // 32-bit int, 3000000000 is refused with 2147483647 as the limit.
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc())
    return fmt::format("{} is too large (at most {}): {}", option, std::numeric_limits<T>::max(), Shown(text));
  // Written on success only, so a bad value leaves the caller's default in place.
  out = value;
  return {};
}

// Both limits are inclusive: 200x8192 is accepted, 199x720 is not.
constexpr int kMinWindowSide = 200, kMaxWindowSide = 8192;

}  // namespace

// The default window size and the moment names are plain text here, so changes to AppOptions or
// MomentNames() must be carried over by hand.
std::string Usage() {
  return "usage: scopeclaw [options]\n"
         "  --headless          run without a window or sound device\n"
         "  --frames N          run N frames, then exit\n"
         "  --seed N            seed the random generator\n"
         "  --profile PATH      use this profile database\n"
         "  --screenshot FILE   write a PNG of the last frame (with --frames)\n"
         "  --scene NAME        start in the named scene\n"
         "  --viewer            open the creature viewer (with --screenshot: its panel open)\n"
         "  --autoplay WHAT     let the bot play: MODE:LEVEL (0:1 is Dino level 1), 'sniper',\n"
         "                      'assault' or 'all' (every level of that kind in every mode, a\n"
         "                      fresh profile each) or 'soak:N' (N missions back to back round\n"
         "                      the sniper levels, reporting the memory; soak:N:KINDS names the\n"
         "                      kinds, comma-separated); 'free:COUNT:DIFFICULTY' a free hunt\n"
         "                      (each may be a comma-separated list: every pair is played);\n"
         "                      'campaign:MODE' a mode's 30 levels in unlock order on earned\n"
         "                      coins; 'campaign' the three modes on one profile, then the\n"
         "                      largest free hunt at each difficulty\n"
         "  --coins N           with --autoplay: set the coin balance before playing\n"
         "  --screenshot-at M   with --autoplay and --screenshot: capture at moment M\n"
         "                      (menu, armoury, loading, objective, scope, bullet, result)\n"
         "  --window WxH        open the window at W x H pixels (default 1280x720)\n"
         "  --verbose           also show the trace lines the game writes as it runs\n"
         "  --help              show this text\n";
}

// `args` holds no program name. The first bad argument ends the pass, leaving the options partly
// filled, so check `error` before using them. When an option with a value is repeated, the last
// one wins.
ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  AppOptions& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The option's value: present, not empty and not the next option.
    auto value = [&](std::string& out) {
      // Only a double dash marks the next option: "--frames --headless" lacks a value, while
      // "--frames -5" passes on to ReadCount and its message about negatives.
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) {
        r.error = a + " needs a value";
        return false;
      }
      // Advancing i here keeps the loop from reading the value as an option of its own.
      out = args[++i];
      return true;
    };
    auto count = [&](auto& out) {
      std::string v;
      if (!value(v)) return false;
      r.error = ReadCount(a, v, out);
      return r.error.empty();
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a later bad argument still yields an error.
      o.help = true;
    } else if (a == "--frames") {
      if (!count(o.frames)) return r;
    } else if (a == "--seed") {
      // Read into a plain integer first, so that o.seed stays empty unless the option was given
      // and "--seed 0" differs from no seed.
      uint64_t seed = 0;
      if (!count(seed)) return r;
      o.seed = seed;
    } else if (a == "--profile") {
      std::string v;
      if (!value(v)) return r;
      o.profilePath = v;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotPath)) return r;
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
    } else if (a == "--viewer") {
      o.viewer = true;
    } else if (a == "--autoplay") {
      if (!value(o.autoplay)) return r;
      if (const autoplay::PlanParse plan = autoplay::ParsePlan(o.autoplay); !plan.error.empty()) {
        r.error = plan.error;
        return r;
      }
    } else if (a == "--coins") {
      int coins = 0;
      if (!count(coins)) return r;
      o.coins = coins;
    } else if (a == "--window") {
      std::string size;
      if (!value(size)) return r;
      const size_t x = size.find('x');
      int width = 0, height = 0;
      const std::string shape = a + " needs WIDTHxHEIGHT (such as 1024x768), not " + Shown(size);
      // The split is at the first 'x': "1024x768" gives 1024 and 768, while "800x600x2" leaves
      // "600x2" as the height and fails. ReadCount's own messages are dropped for the one that
      // shows the expected shape.
      if (x == std::string::npos || !ReadCount(a, size.substr(0, x), width).empty() ||
          !ReadCount(a, size.substr(x + 1), height).empty()) {
        r.error = shape;
        return r;
      }
      if (width < kMinWindowSide || height < kMinWindowSide || width > kMaxWindowSide || height > kMaxWindowSide) {
        r.error =
            fmt::format("{} takes sides of {} to {} pixels, not {}", a, kMinWindowSide, kMaxWindowSide, Shown(size));
        return r;
      }
      // Stored only after both sides have passed, so the two change together.
      o.windowWidth = width;
      o.windowHeight = height;
    } else if (a == "--screenshot-at") {
      if (!value(o.screenshotAt)) return r;
      if (!autoplay::ParseMoment(o.screenshotAt)) {
        r.error =
            "--screenshot-at takes one of " + std::string(autoplay::MomentNames()) + ", not " + Shown(o.screenshotAt);
        return r;
      }
    } else {
      // Stray words without an option end up here too, as there are no positional arguments.
      r.error = "unknown option " + Shown(a);
      return r;
    }
  }
  // These checks follow the loop so that the order of options does not matter. Each failing check
  // overwrites the message before it: --viewer with both --scene and --autoplay reports the clash
  // with --autoplay.
  if (o.viewer && !o.scene.empty()) r.error = "--viewer opens its own scene; leave out --scene";
  if (o.viewer && !o.autoplay.empty()) r.error = "--viewer and --autoplay do not go together";
  // Tests whether a balance was given, not its amount, so "--coins 0" needs --autoplay as well.
  if (o.coins && o.autoplay.empty()) r.error = "--coins goes with --autoplay";
  if (o.coins && autoplay::IsCampaignText(o.autoplay)) r.error = "--coins does not go with the campaign, which plays on earned coins";
  if (!o.screenshotAt.empty() && (o.autoplay.empty() || o.screenshotPath.empty()))
    r.error = "--screenshot-at goes with --autoplay and --screenshot";
  return r;
}

}  // namespace scopeclaw
