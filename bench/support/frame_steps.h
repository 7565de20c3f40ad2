#pragma once
// Times every frame step of a world over a benchmark's iterations and reports the median and the
// 95th percentile in milliseconds ("median_ms", "p95_ms"): the figures the frame budgets name.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/world.h"

namespace bench {

inline void TimeFrameSteps(benchmark::State& state, sc::World& world, int frames, float frameSeconds) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> steps;
  for (auto _ : state) {
    for (int f = 0; f < frames; ++f) {
      const auto t0 = Clock::now();
      world.Step(frameSeconds);
      steps.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
  }
  std::sort(steps.begin(), steps.end());
  state.counters["median_ms"] = steps.empty() ? 0.0 : steps[steps.size() / 2];
  state.counters["p95_ms"] = steps.empty() ? 0.0 : steps[steps.size() * 95 / 100];
}

}  // namespace bench
