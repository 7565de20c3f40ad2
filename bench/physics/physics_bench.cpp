// Ray casts across a hunting level and the cost of a physics step (capsules or triggers moved by
// code, or dynamic bodies).
// Level: a 400 m × 400 m terrain height field (2 m cells) with 300 boxes, spheres and capsules.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/terrain_collider.h"

namespace {

using sc::Vector3;

constexpr float kLevelSize = 400.0f;
constexpr float kCell = 2.0f;
// The terrain has 400 / 2 = 200 cells a side, and closing the last cell takes one more row of
// samples: 201.
constexpr int kSamples = static_cast<int>(kLevelSize / kCell) + 1;
constexpr float kRayLength = 500.0f;

// Two sine terms keep the ground within 5.5 m of zero. The same function fills the height field
// and places props and movers, so a change here moves them all together.
float HillHeight(float x, float z) {
  return 4.0f * std::sin(x * 0.021f) * std::cos(z * 0.017f) +
         1.5f * std::sin(x * 0.11f + z * 0.07f);
}

// Counts the trigger calls its object receives.
class TriggerCounter : public sc::Component {
 public:
  void OnTriggerEnter(sc::Collider&) override { ++calls; }
  void OnTriggerStay(sc::Collider&) override { ++calls; }
  void OnTriggerExit(sc::Collider&) override { ++calls; }
  long calls = 0;
};

// Capsules and Triggers get no Rigidbody and are moved through Wander; Dynamic bodies get one and
// are left to the physics step.
enum class Movers { Capsules, Dynamic, Triggers };

struct Level {
  explicit Level(int moving = 0, Movers kind = Movers::Capsules) {
    const bool dynamic = kind == Movers::Dynamic;
    world = std::make_unique<sc::World>();
    // The fixed seed gives every benchmark the same level. The movers draw their numbers after the
    // props, so their count and kind never shift a prop; an added draw before or inside the prop
    // loop would.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-kLevelSize * 0.5f + 5.0f, kLevelSize * 0.5f - 5.0f);
    std::uniform_real_distribution<float> size(1.0f, 8.0f);
    std::uniform_real_distribution<float> angle(0.0f, 360.0f);

    // Samples lie row by row along x, with z choosing the row: sample (x, z) is at z * 201 + x.
    // Sample 0 is taken at world -200 m and sample 200 at +200 m.
    std::vector<float> heights(size_t(kSamples) * kSamples);
    for (int z = 0; z < kSamples; ++z)
      for (int x = 0; x < kSamples; ++x)
        heights[size_t(z) * kSamples + x] =
            HillHeight(x * kCell - kLevelSize * 0.5f, z * kCell - kLevelSize * 0.5f);
    sc::GameObject* ground = world->CreateGameObject("Terrain");
    // Sample (0, 0) was computed for the corner at -200, -200, so the object has to stand there
    // for the collider to line up with HillHeight.
    ground->transform().SetPosition({-kLevelSize * 0.5f, 0.0f, -kLevelSize * 0.5f});
    ground->SetLayer(8);
    terrain = ground->AddComponent<sc::TerrainCollider>(kSamples, kSamples, heights, kCell);

    for (int i = 0; i < 300; ++i) {
      sc::GameObject* g = world->CreateGameObject("Prop");
      const float x = pos(rng), z = pos(rng), s = size(rng);
      // Raised by half its size, a sphere of s = 4 has radius 2 and its centre 2 m up, so it just
      // reaches the ground below its centre.
      g->transform().SetPosition({x, HillHeight(x, z) + 0.5f * s, z});
      g->transform().SetRotation(sc::math::Euler(0.0f, angle(rng), 0.0f));
      // The remainder deals the shapes out in turn, 100 of each.
      switch (i % 3) {
        case 0:
          g->AddComponent<sc::BoxCollider>(Vector3(s, s * 0.7f, s * 0.5f));
          break;
        case 1:
          g->AddComponent<sc::SphereCollider>(0.5f * s);
          break;
        default:
          g->AddComponent<sc::CapsuleCollider>(0.2f * s, s);
          break;
      }
    }
    for (int i = 0; i < moving; ++i) {
      sc::GameObject* g = world->CreateGameObject("Mover");
      const float x = pos(rng), z = pos(rng);
      // Dynamic bodies start 6 m up so that there is a fall to simulate; the others start 1 m
      // above the ground.
      g->transform().SetPosition({x, HillHeight(x, z) + (dynamic ? 6.0f : 1.0f), z});
      if (kind == Movers::Triggers) {
        g->AddComponent<sc::SphereCollider>(5.0f)->SetIsTrigger(true);
        counters.push_back(g->AddComponent<TriggerCounter>());
      } else {
        g->AddComponent<sc::CapsuleCollider>(0.5f, 2.0f, sc::CapsuleCollider::kAxisZ);
      }
      if (dynamic) g->AddComponent<sc::Rigidbody>()->SetMass(50.0f);
      movers.push_back(g);
    }
    physics = &world->Service<sc::PhysicsWorld>();
    // The ray benchmarks never call FixedStep, so the placements are synchronised here, after the
    // last object has been set up.
    physics->SyncTransforms();
  }

  // Owns every object of the level; the raw pointers below are borrowed from it and die with it.
  std::unique_ptr<sc::World> world;
  sc::PhysicsWorld* physics = nullptr;
  sc::TerrainCollider* terrain = nullptr;
  std::vector<sc::GameObject*> movers;
  // Filled for Movers::Triggers only, otherwise empty.
  std::vector<TriggerCounter*> counters;
};

struct Ray {
  Vector3 origin, direction;
};

// From eye height at random spots, in random headings, from 12° down to 6° up.
std::vector<Ray> MakeRays(const Level& level, size_t n) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-kLevelSize * 0.5f, kLevelSize * 0.5f);
  std::uniform_real_distribution<float> yaw(0.0f, 360.0f);
  std::uniform_real_distribution<float> pitch(-6.0f, 12.0f);
  std::vector<Ray> rays(n);
  for (Ray& r : rays) {
    const float x = pos(rng), z = pos(rng);
    r.origin = {x, level.terrain->SampleHeight({x, 0.0f, z}) + 1.7f, z};
    r.direction = sc::math::Euler(pitch(rng), yaw(rng), 0.0f) * sc::math::kForward;
  }
  return rays;
}

// Sorts the caller's samples in place and converts nanoseconds to microseconds. With 10,000
// samples it reads index 5,000 for the median and 9,900 for the 99th percentile. Each sample is
// already the mean of a batch, so p99_us describes slow batches, not single slow rays.
void ReportMedian(benchmark::State& state, std::vector<double>& nsPerRay, const char* name) {
  if (nsPerRay.empty()) return;
  std::sort(nsPerRay.begin(), nsPerRay.end());
  state.counters[name] = nsPerRay[nsPerRay.size() / 2] / 1000.0;
  state.counters["p99_us"] = nsPerRay[nsPerRay.size() * 99 / 100] / 1000.0;
}

// Nudges each mover by `step` metres along its own circle, `rate` radians per second of t.
void Wander(Level& level, float t, float step, float rate) {
  // The index shifts the phase, so the movers head different ways at the same t. Height is left
  // alone: they do not follow the ground.
  for (size_t i = 0; i < level.movers.size(); ++i) {
    sc::Transform& tr = level.movers[i]->transform();
    Vector3 p = tr.position();
    p.x += step * std::sin(rate * t + float(i));
    p.z += step * std::cos(rate * t + float(i));
    tr.SetPosition(p);
  }
}

// 1,000,000 rays of 500 m, timed in batches of 100; the counter is the median µs per ray.
void BM_Raycast500m(benchmark::State& state) {
  Level level;
  // The count must stay a power of two, because the loop wraps its index with a mask of size - 1.
  // The million rays go through these 16,384 about 61 times.
  const std::vector<Ray> rays = MakeRays(level, 1 << 14);
  constexpr int kBatch = 100;
  std::vector<double> nsPerRay;
  size_t next = 0, hits = 0;
  for (auto _ : state) {
    // Timing a whole batch spreads the cost of the two clock reads over 100 rays.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) {
      const Ray& r = rays[next++ & (rays.size() - 1)];
      sc::RaycastHit hit;
      // Summing the results feeds hit_ratio and also keeps the casts from being optimised away.
      hits += level.physics->Raycast(r.origin, r.direction, kRayLength, hit);
    }
    const auto end = std::chrono::steady_clock::now();
    nsPerRay.push_back(std::chrono::duration<double, std::nano>(end - start).count() / kBatch);
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
  state.counters["hit_ratio"] = double(hits) / double(state.iterations() * kBatch);
  ReportMedian(state, nsPerRay, "median_us_per_ray");
}
BENCHMARK(BM_Raycast500m)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// The same rays with an unlimited distance.
void BM_RaycastInfinite(benchmark::State& state) {
  Level level;
  const std::vector<Ray> rays = MakeRays(level, 1 << 14);
  constexpr int kBatch = 100;
  std::vector<double> nsPerRay;
  size_t next = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) {
      const Ray& r = rays[next++ & (rays.size() - 1)];
      sc::RaycastHit hit;
      // No hits are counted here, so the result is handed to DoNotOptimize to keep the cast alive.
      benchmark::DoNotOptimize(
          level.physics->Raycast(r.origin, r.direction, sc::math::kInfinity, hit));
    }
    const auto end = std::chrono::steady_clock::now();
    nsPerRay.push_back(std::chrono::duration<double, std::nano>(end - start).count() / kBatch);
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
  ReportMedian(state, nsPerRay, "median_us_per_ray");
}
BENCHMARK(BM_RaycastInfinite)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// One fixed step with 300 static colliders and 30 capsules moved by code before each step.
void BM_FixedStepMovedByCode(benchmark::State& state) {
  Level level(30);
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.02f;
    // 0.1 m per 0.02 s step is 5 m/s; turning at 1 radian per second, that makes a circle of 5 m
    // radius. The move is part of the measured time.
    Wander(level, t, 0.1f, 1.0f);
    level.physics->FixedStep(0.02f);
  }
}
BENCHMARK(BM_FixedStepMovedByCode)->Unit(benchmark::kMicrosecond);

// One fixed step with 300 static colliders and 30 trigger spheres (5 m) moved by code before each
// step, wandering through the props: contacts begin, stay and end.
void BM_FixedStepTriggersMovedByCode(benchmark::State& state) {
  Level level(30, Movers::Triggers);
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.02f;
    // 0.3 m per step is 15 m/s, and at 0.1 radian per second the circle has a radius of 150 m,
    // which carries each sphere past many props.
    Wander(level, t, 0.3f, 0.1f);
    level.physics->FixedStep(0.02f);
  }
  long calls = 0;
  // Enter, stay and exit calls count alike, so the figure is the total over all 30 spheres for one
  // step.
  for (const TriggerCounter* c : level.counters) calls += c->calls;
  state.counters["trigger_calls_per_step"] = double(calls) / double(state.iterations());
}
BENCHMARK(BM_FixedStepTriggersMovedByCode)->Unit(benchmark::kMicrosecond);

// One fixed step with 300 static colliders and 30 dynamic bodies falling onto the terrain.
void BM_FixedStepDynamicBodies(benchmark::State& state) {
  Level level(30, Movers::Dynamic);
  for (int i = 0; i < 10; ++i) level.physics->FixedStep(0.02f);  // in flight, not yet asleep
  int steps = 0;
  for (auto _ : state) {
    level.physics->FixedStep(0.02f);
    if (++steps == 200) {  // start over before they fall asleep
      state.PauseTiming();
      // Each body keeps the x and z it has reached and is lifted to 6 m above the ground there.
      // Without clearing the velocity, the new fall would begin with the speed left from the last
      // one.
      for (sc::GameObject* g : level.movers) {
        Vector3 p = g->transform().position();
        g->transform().SetPosition({p.x, HillHeight(p.x, p.z) + 6.0f, p.z});
        g->GetComponent<sc::Rigidbody>()->SetVelocity(Vector3(0.0f));
      }
      steps = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FixedStepDynamicBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
