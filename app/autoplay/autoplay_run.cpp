/*
 * Drives the bot and the world together, one frame at a time, until the bot finishes or a cap on
 * frames is reached. In both runners the bot acts first and the world then steps, so its input
 * takes effect in the same frame. The windowed runner adds events, drawing and an optional
 * screenshot, and its own result code takes precedence over the bot's.
 */
#include "app/autoplay/autoplay_run.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/world.h"
#include "engine/render/frame_loop.h"
#include "engine/render/game_window.h"
#include "engine/render/render_system.h"
#include "engine/render/screenshot.h"

namespace autoplay {

long long FrameCap(const BotOptions& options) {
  // With the default settings this is 240 + 180 + 60 = 480 seconds, or about 28,800 frames for
  // each mission.
  const double perMission = options.settings.missionSeconds + 2.0 * options.settings.stuckSeconds + 60.0;
  // A campaign plays some levels again.
  const size_t plays = options.plan.missions.size() * (options.plan.campaignModes.empty() ? 1 : 2);
  // An empty plan still gets the allowance of one mission.
  return static_cast<long long>(perMission / kFrameTime) * static_cast<long long>(std::max<size_t>(1, plays));
}

int RunHeadless(sc::World& world, AutoplayBot& bot) {
  world.SetHeadless(true);
  const long long cap = FrameCap(bot.options());
  for (long long frame = 0; frame < cap && !bot.finished(); ++frame) {
    bot.Tick();
    world.Step(kFrameTime);
  }
  return bot.exitCode();
}

int RunInWindow(sc::World& world, AutoplayBot& bot, const BotOptions& options, const WindowRun& run) {
  sc::WindowOptions wo;
  wo.width = run.width;
  wo.height = run.height;
  const bool screenshot = options.moment.has_value();
  // A screenshot moment, and a run that asks for it, steps a fixed frame time: the bot then
  // plays exactly as headless for the same seed.
  const bool fixedStep = screenshot || run.fixedStep;
  if (screenshot) wo.frames = 0;  // fixed frame time, no waiting for the display
  sc::GameWindow window;
  std::string error;
  if (!window.Open(wo, error)) {
    std::fprintf(stderr, "scopeclaw: %s\n", error.c_str());
    return 2;
  }
  world.SetHeadless(false);
  sc::RenderSystem& render = world.Service<sc::RenderSystem>();
  if (!render.InitializeGraphics(error)) {
    std::fprintf(stderr, "scopeclaw: cannot set up drawing: %s\n", error.c_str());
    return 2;
  }
  // Stays -1 while nothing in the window has settled the result; after the loop a negative code
  // means the bot's own outcome decides.
  int code = -1;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 previous = SDL_GetPerformanceCounter();
  const long long cap = FrameCap(options);
  long long frame = 0;
  // One frame: false when the run is over.
  auto step = [&]() -> bool {
    if (frame++ >= cap || bot.finished()) return false;
    // A false return ends the run with code 0, whether or not the bot was done.
    if (!window.PumpEvents(world.input())) {
      code = 0;
      return false;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    const float real = static_cast<float>(static_cast<double>(now - previous) / ticks);
    previous = now;
    bot.Tick();
    // At most 0.1 s is stepped at a time, so a two-second stall does not reach the game as one
    // huge step.
    world.Step(fixedStep ? kFrameTime : std::clamp(real, 0.0f, 0.1f));
    if (window.contextLost()) {
      std::fprintf(stderr, "scopeclaw: the OpenGL context was lost\n");
      code = 2;
      return false;
    }
    // Taken after the step and before Present, so the picture shows the frame in which the bot
    // reported its moment.
    if (screenshot && bot.captureNow()) {
      code = sc::WritePng(window.Capture(), run.screenshotPath) ? 0 : 2;
      if (code != 0) std::fprintf(stderr, "scopeclaw: cannot write the screenshot %s\n", run.screenshotPath.c_str());
      return false;
    }
    window.Present();
    return true;
  };
  sc::RunFrameLoop(step, [&] { render.ShutdownGraphics(); });
  if (code >= 0) return code;
  // No code was set, so the loop ended through the cap or a finished bot, and the picture was
  // never taken.
  if (screenshot) {
    std::fprintf(stderr, "scopeclaw: the bot never reached the moment '%s'\n",
                 std::string(MomentName(*options.moment)).c_str());
    return 2;
  }
  return bot.exitCode();
}

}  // namespace autoplay
