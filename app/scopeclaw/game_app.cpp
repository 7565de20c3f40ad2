#include "app/scopeclaw/game_app.h"

#include <cstdio>

#include "content/scenes/scene_list.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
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
}  // namespace

int RunGame(const AppOptions& options) {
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
  std::fprintf(stderr, "scopeclaw: the window build is not available; run with --headless\n");
  return 2;
}

}  // namespace scopeclaw
