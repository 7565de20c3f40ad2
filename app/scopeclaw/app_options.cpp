#include "app/scopeclaw/app_options.h"

#include <charconv>

namespace scopeclaw {
namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::string Usage() {
  return "usage: scopeclaw [options]\n"
         "  --headless          run without a window or sound device\n"
         "  --frames N          run N frames, then exit\n"
         "  --seed N            seed the random generator\n"
         "  --profile PATH      use this profile database\n"
         "  --screenshot FILE   write a PNG of the last frame (with --frames)\n"
         "  --scene NAME        start in the named scene\n"
         "  --autoplay WHAT     let the bot play: MODE:LEVEL (0:1 is Dino level 1) or 'sniper'\n"
         "                      (every sniper level of every mode, a fresh profile each)\n"
         "                      or 'soak:N' (N missions back to back round the sniper levels,\n"
         "                      reporting the memory; soak:N:KINDS names the kinds, comma-separated)\n"
         "  --coins N           with --autoplay: set the coin balance before playing\n"
         "  --screenshot-at M   with --autoplay and --screenshot: capture at moment M\n"
         "                      (menu, armoury, loading, objective, scope, bullet, result)\n"
         "  --verbose           also show the trace lines the game writes as it runs\n"
         "  --help              show this text\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  AppOptions& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
        r.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      if (!value(v)) return r;
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        r.error = "--frames needs a whole number of frames, not '" + v + "'";
        return r;
      }
    } else if (a == "--seed") {
      if (!value(v)) return r;
      uint64_t s = 0;
      if (!ParseNumber(v, s)) {
        r.error = "--seed needs a non-negative whole number, not '" + v + "'";
        return r;
      }
      o.seed = s;
    } else if (a == "--profile") {
      if (!value(v)) return r;
      o.profilePath = v;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotPath)) return r;
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
    } else if (a == "--autoplay") {
      if (!value(o.autoplay)) return r;
    } else if (a == "--coins") {
      if (!value(v)) return r;
      int c = 0;
      if (!ParseNumber(v, c) || c < 0) {
        r.error = "--coins needs a non-negative whole number, not '" + v + "'";
        return r;
      }
      o.coins = c;
    } else if (a == "--screenshot-at") {
      if (!value(o.screenshotAt)) return r;
    } else {
      r.error = "unknown option '" + a + "'";
      return r;
    }
  }
  if (o.coins && o.autoplay.empty()) r.error = "--coins goes with --autoplay";
  if (!o.screenshotAt.empty() && (o.autoplay.empty() || o.screenshotPath.empty()))
    r.error = "--screenshot-at goes with --autoplay and --screenshot";
  return r;
}

}  // namespace scopeclaw
