#pragma once
// Command line of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace scopeclaw {

struct AppOptions {
  bool headless = false;
  int frames = -1;  // -1: run until the window closes (headless: a default length)
  std::optional<uint64_t> seed;
  std::optional<std::string> profilePath;
  std::string screenshotPath;
  std::string scene;  // start in this scene instead of the first of the list
  bool viewer = false;  // start in the creature viewer
  // The bot: "MODE:LEVEL" (one mission), "sniper" (every sniper level) or "soak:N" (N missions
  // back to back); empty: no bot.
  std::string autoplay;
  std::optional<int> coins;   // coin balance set before the bot plays
  std::string screenshotAt;   // with --autoplay and --screenshot: the moment to capture
  bool verbose = false;       // the console shows Debug lines (the game's traces) too
  int windowWidth = 1280, windowHeight = 720;  // --window WIDTHxHEIGHT
  bool help = false;
};

struct ParseResult {
  AppOptions options;
  std::string error;  // empty when the command line is good
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace scopeclaw
