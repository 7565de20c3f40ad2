// Frame step cost of the component model and the delayed-call scheduler.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace {

class Spinner : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  void Update() override { ++ticks; }
  void Tick() { ++ticks; }
  int ticks = 0;
};
SC_DEFINE_METHODS(Spinner, sc::Component, SC_METHOD(Spinner, Tick));

// One frame with N components that do a trivial Update; reported per Update call.
void BM_FrameStepTrivialUpdates(benchmark::State& state) {
  sc::Log::SetMinimumLevel(sc::LogLevel::Error);
  sc::World world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.CreateGameObject("s")->AddComponent<Spinner>();
  world.Step(1.0f / 60.0f);
  for (auto _ : state) world.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["ns_per_update"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStepTrivialUpdates)->Arg(1000)->Arg(10000);

// Schedules 10,000 delayed calls spread over one second and runs them all.
void BM_DelayedCalls10k(benchmark::State& state) {
  sc::Log::SetMinimumLevel(sc::LogLevel::Error);
  sc::World world;
  std::vector<Spinner*> targets;
  for (int i = 0; i < 100; ++i) targets.push_back(world.CreateGameObject("s")->AddComponent<Spinner>());
  for (auto _ : state) {
    for (int i = 0; i < 10000; ++i)
      targets[static_cast<size_t>(i % 100)]->Invoke("Tick", static_cast<float>(i % 60) / 60.0f);
    for (int f = 0; f < 62; ++f) world.Step(1.0f / 60.0f);
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_DelayedCalls10k)->Unit(benchmark::kMillisecond);

}  // namespace
