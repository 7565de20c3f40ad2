#include "app/scopeclaw/game_app.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/autoplay/autoplay_run.h"
#include "app/scopeclaw/viewer_screenshot_pose.h"
#include "content/guns/gun_catalogue.h"
#include "content/scenes/scene_list.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/deployment_settings.h"
#include "engine/platform/profile_save_monitor.h"
#include "engine/render/game_window.h"
#include "engine/store/profile_store.h"
#include "game/shared/scene_names.h"

namespace scopeclaw {
namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr uint64_t kDefaultSeed = 0x5C0BEC1A;
constexpr int kDefaultHeadlessFrames = 600;

int RunHeadless(sc::World& world, const AppOptions& options) {
  int frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
  world.SetHeadless(true);
  world.StepFrames(frames, kFrameTime);
  sc::Log::Info("headless run finished after {} frames in '{}'", frames,
                world.scenes().GetActiveScene().name());
  return 0;
}

int RunInWindow(sc::World& world, const AppOptions& options, autoplay::AutoplayBot* autoplay) {
  // Without a display a screenshot still works through SDL's offscreen driver.
  if (!options.screenshotPath.empty() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  sc::AudioSystem::SetPreferredBackend(sc::AudioSystem::Backend::OpenAL);
  world.SetHeadless(false);
  if (autoplay) {
    autoplay::WindowRun run{options.screenshotPath, options.windowWidth, options.windowHeight};
#ifdef __EMSCRIPTEN__
    // In the browser the bot steps the headless frame time, so a seed plays as on the desktop.
    run.fixedStep = true;
#endif
    return autoplay::RunInWindow(world, *autoplay, autoplay->options(), run);
  }
  sc::WindowOptions window;
  window.width = options.windowWidth;
  window.height = options.windowHeight;
  window.frames = options.frames;
  window.screenshotPath = options.screenshotPath;
  return sc::RunWindowed(world, window);
}

// The bot's options from the command line, or an error message.
std::string AutoplayOptions(const AppOptions& options, autoplay::BotOptions& out) {
  const autoplay::PlanParse plan = autoplay::ParsePlan(options.autoplay);
  if (!plan.error.empty()) return plan.error;
  out.plan = plan.plan;
  out.coins = options.coins;
  out.seed = options.seed.value_or(kDefaultSeed);
  out.ownProfile = !options.profilePath;
  out.settings.trace = std::getenv("SCOPECLAW_AUTOPLAY_TRACE") != nullptr;
  // The command line checked the moment's name.
  if (!options.screenshotAt.empty()) out.moment = autoplay::ParseMoment(options.screenshotAt);
  for (const content::GunSpec& gun : content::DefaultGunCatalogue().snipers) out.sniperPrices.push_back(gun.price);
  for (const content::GunSpec& gun : content::DefaultGunCatalogue().assaults) out.assaultPrices.push_back(gun.price);
  return {};
}

}  // namespace

int RunGame(const AppOptions& options) {
  if (options.verbose) sc::Log::SetMinimumLevel(sc::LogLevel::Debug);
  if (options.headless && !options.screenshotPath.empty()) {
    std::fprintf(stderr, "scopeclaw: --screenshot draws a window; leave out --headless\n");
    return 2;
  }
  autoplay::BotOptions botOptions;
  if (!options.autoplay.empty()) {
    if (const std::string error = AutoplayOptions(options, botOptions); !error.empty()) {
      std::fprintf(stderr, "scopeclaw: %s\n", error.c_str());
      return 2;
    }
    // The bot's trace lines are Debug lines: asking for them lets them through.
    if (botOptions.settings.trace) sc::Log::SetMinimumLevel(sc::LogLevel::Debug);
  }
  sc::Random::Seed(options.seed.value_or(kDefaultSeed));
  // The bot never plays on the player's own profile unless it is given one.
  const bool botProfile = !options.autoplay.empty() && !options.profilePath;
  sc::ProfileStore::Open(botProfile ? std::string(sc::ProfileStore::kMemoryPath)
                                    : sc::ProfileStore::ResolvePath(options.profilePath));

  // A bot run repeats exactly for its seed: it does not wait on the network for the promotion list.
  if (!options.autoplay.empty()) {
    sc::DeploymentSettings settings = sc::DeploymentSettings::Get();
    settings.promotionListUrl.clear();
    sc::DeploymentSettings::Set(settings);
  }
  sc::World world;
  world.Service<sc::ProfileSaveMonitor>();  // retries refused profile writes, tells the player once
  content::RegisterScenes(world.scenes());
  const std::string first = options.viewer          ? std::string(game::scenes::kViewer)
                            : options.scene.empty() ? world.scenes().NameAt(0)
                                                    : options.scene;
  if (!world.scenes().LoadScene(first)) {
    std::fprintf(stderr, "scopeclaw: no scene named '%s'\n", first.c_str());
    return 2;
  }
  if (options.viewer && !options.screenshotPath.empty()) ViewerScreenshotPose::Add();
  if (options.autoplay.empty()) return options.headless ? RunHeadless(world, options) : RunInWindow(world, options, nullptr);
  autoplay::AutoplayBot bot(world, botOptions, std::cout);
  if (options.headless) {
    world.SetHeadless(true);
    return autoplay::RunHeadless(world, bot);
  }
  return RunInWindow(world, options, &bot);
}

}  // namespace scopeclaw
