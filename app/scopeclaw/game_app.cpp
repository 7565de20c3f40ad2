#include "app/scopeclaw/game_app.h"

#include <cstdio>
#include <cstdlib>

#include "content/scenes/scene_list.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/game_window.h"
#include "engine/store/profile_store.h"

namespace scopeclaw {
namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kDefaultHeadlessFrames = 600;

int RunHeadless(sc::World& world, const AppOptions& options) {
  int frames = options.frames >= 0 ? options.frames : kDefaultHeadlessFrames;
  world.SetHeadless(true);
  world.StepFrames(frames, kFrameTime);
  sc::Log::Info("headless run finished after {} frames in '{}'", frames,
                world.scenes().GetActiveScene().name());
  return 0;
}

int RunInWindow(sc::World& world, const AppOptions& options) {
  // Without a display a screenshot still works through SDL's offscreen driver.
  if (!options.screenshotPath.empty() && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  sc::AudioSystem::SetPreferredBackend(sc::AudioSystem::Backend::OpenAL);
  world.SetHeadless(false);
  sc::WindowOptions window;
  window.frames = options.frames;
  window.screenshotPath = options.screenshotPath;
  return sc::RunWindowed(world, window);
}
}  // namespace

int RunGame(const AppOptions& options) {
  if (options.headless && !options.screenshotPath.empty()) {
    std::fprintf(stderr, "scopeclaw: --screenshot draws a window; leave out --headless\n");
    return 2;
  }
  sc::Random::Seed(options.seed.value_or(0x5C0BEC1A));
  sc::ProfileStore::Open(sc::ProfileStore::ResolvePath(options.profilePath));

  sc::World world;
  content::RegisterScenes(world.scenes());
  const std::string first = options.scene.empty() ? world.scenes().NameAt(0) : options.scene;
  if (!world.scenes().LoadScene(first)) {
    std::fprintf(stderr, "scopeclaw: no scene named '%s'\n", first.c_str());
    return 2;
  }
  if (options.headless) return RunHeadless(world, options);
  return RunInWindow(world, options);
}

}  // namespace scopeclaw
