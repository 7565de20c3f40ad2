// Frame cost of the render test scene at 1280 × 720 in a real window (SDL's offscreen driver
// unless SDL_VIDEODRIVER says otherwise), and the same world stepped headless for comparison.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "content/render_test/render_test_scene.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/game_window.h"
#include "engine/render/render_system.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void LoadScene(sc::World& world) {
  sc::Random::Seed(7);
  world.scenes().Register(game::scenes::kRenderTest, content::BuildRenderTestScene);
  world.scenes().LoadScene(game::scenes::kRenderTest);
  world.Step(kFrame);
}

// Arg 0: OpenGL ES context; 1: desktop GL 3.3 core.
void BM_RenderTestSceneWindowedFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SC_GL_CONTEXT", state.range(0) == 0 ? "es" : "core", 1);
  sc::World world;
  LoadScene(world);
  sc::GameWindow window;
  sc::WindowOptions options;
  options.frames = 0;  // no vsync wait
  std::string error;
  const bool open = window.Open(options, error);
  unsetenv("SC_GL_CONTEXT");
  if (!open) {
    state.SkipWithError(error.c_str());
    return;
  }
  world.SetHeadless(false);
  sc::RenderSystem& render = world.Service<sc::RenderSystem>();
  if (!render.InitializeGraphics(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (int i = 0; i < 10; ++i) {
    window.PumpEvents(world.input());
    world.Step(kFrame);
    window.Present();
  }
  for (auto _ : state) {
    window.PumpEvents(world.input());
    world.Step(kFrame);
    window.Finish();  // count the drawing, not just its submission
    window.Present();
  }
  state.counters["draw_calls"] = render.stats().drawCalls;
  state.counters["triangles"] = render.stats().triangles;
  state.SetLabel(render.contextDescription());
  render.ShutdownGraphics();
  world.SetHeadless(true);
}
BENCHMARK(BM_RenderTestSceneWindowedFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RenderTestSceneHeadlessStep(benchmark::State& state) {
  sc::World world;
  LoadScene(world);
  for (auto _ : state) world.Step(kFrame);
}
BENCHMARK(BM_RenderTestSceneHeadlessStep)->Unit(benchmark::kMicrosecond);

}  // namespace
