#pragma once
// Runs the game with the bot at the controls: headless as fast as the machine steps frames, or in
// a window (at the real frame rate, or a fixed 1/60 s when a screenshot moment is asked for,
// which writes the PNG of that moment and ends the run).
#include <ostream>
#include <string>

#include "app/autoplay/autoplay_bot.h"

namespace sc {
class World;
}

namespace autoplay {

// The fixed frame time of headless and screenshot runs.
inline constexpr float kFrameTime = 1.0f / 60.0f;

// Steps until the bot is done (or a safety cap of frames). Returns the bot's exit code.
int RunHeadless(sc::World& world, AutoplayBot& bot);

struct WindowRun {
  std::string screenshotPath;  // with a moment: write the picture of that moment here
  int width = 1280, height = 720;
  bool fixedStep = false;  // step kFrameTime whatever the display's rate (the browser's bot runs)
};

// Returns the bot's exit code, or 2 when the window or the screenshot failed (or the moment
// never came).
int RunInWindow(sc::World& world, AutoplayBot& bot, const BotOptions& options, const WindowRun& run);

// Frames a run may take at most before it is stopped: the missions' time limits with room for
// the screens between them.
long long FrameCap(const BotOptions& options);

}  // namespace autoplay
