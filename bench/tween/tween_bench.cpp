// Per-frame cost of 1,000 running tweens: half value tweens calling a method by name, a quarter
// ping-pong moves, a quarter looping scales. Also counts heap allocations per frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Counting replacement of the global allocator (GCC's mismatch check misreads free() here).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace sc {
namespace {

class FadeTarget : public Component {
  SC_DECLARE_METHODS;

 public:
  void SpriteFade(float v) { alpha = v; }
  float alpha = 0.0f;
};
SC_DEFINE_METHODS(FadeTarget, Component, SC_METHOD(FadeTarget, SpriteFade));

void StartMix(World& world, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject* obj = world.CreateGameObject("Tweened");
    switch (i % 4) {
      case 0:
      case 1:
        obj->AddComponent<FadeTarget>();
        Tween::ValueTo(obj, 0.0f, 1.0f, {.time = 0.7f, .ease = EaseType::EaseInOutSine, .loop = LoopType::PingPong,
                                         .onUpdate = "SpriteFade"});
        break;
      case 2:
        Tween::MoveTo(obj, Vector3(i, 5, 0), {.time = 3, .loop = LoopType::PingPong});
        break;
      default:
        Tween::ScaleTo(obj, Vector3(0.9f), {.time = 0.25f, .ease = EaseType::Spring, .loop = LoopType::PingPong});
        break;
    }
  }
}

// The tween step alone (frame step 4).
void BM_TweenStep1000(benchmark::State& state) {
  World world;
  StartMix(world, 1000);
  world.Step(1.0f / 60.0f);
  TweenSystem& tweens = world.Service<TweenSystem>();
  long allocations = 0;
  for (auto _ : state) {
    const long before = gAllocations.load(std::memory_order_relaxed);
    Time::frameCount += 1;
    tweens.AfterRoutines();
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["tweens"] = tweens.size();
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TweenStep1000);

// A whole headless frame with the same tweens, against the same world without them.
void BM_WorldStep(benchmark::State& state) {
  World world;
  if (state.range(0)) {
    StartMix(world, 1000);
  } else {
    for (int i = 0; i < 1000; ++i) world.CreateGameObject("Idle");
  }
  for (auto _ : state) world.Step(1.0f / 60.0f);
  state.SetLabel(state.range(0) ? "1000 objects, 1000 tweens" : "1000 objects, no tweens");
}
BENCHMARK(BM_WorldStep)->Arg(0)->Arg(1);

}  // namespace
}  // namespace sc
