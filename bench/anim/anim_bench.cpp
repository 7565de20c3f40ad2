// One frame of animation for a herd: 50 skeletons of 40 bones playing 30-key clips on every bone,
// ten of them always blending between states.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace {

using namespace sc;

constexpr int kSkeletons = 50;
constexpr int kChains = 4;
// At 4 chains of 10 bones the herd animates 2000 bones a frame. Root carries no curve, so it is
// not counted.
constexpr int kChainLength = 10;  // 4 chains of 10 bones under the root: 40 bones
constexpr int kBlending = 10;
constexpr int kKeys = 31;
constexpr float kFrame = 1.0f / 60.0f;

// Each path grows from the one before it, so a bone is named with all its ancestors: the second is
// "Root/c0b0/c0b1". The names must match the ones BuildSkeleton gives its objects, since the clips
// address bones by these paths.
std::vector<std::string> BonePaths() {
  std::vector<std::string> paths;
  for (int c = 0; c < kChains; ++c) {
    std::string path = "Root";
    for (int b = 0; b < kChainLength; ++b) {
      path += "/c" + std::to_string(c) + "b" + std::to_string(b);
      paths.push_back(path);
    }
  }
  return paths;
}

ClipPtr MakeClip(const std::string& name, float amplitude, const std::vector<std::string>& paths) {
  ClipBuilder b(name, 1.0f);
  b.Loop();
  for (size_t i = 0; i < paths.size(); ++i) {
    // The phase shifts each bone's wave by 0.3 rad from the previous one, so the bones do not all
    // hold the same pose.
    float phase = static_cast<float>(i) * 0.3f;
    b.SampledEuler(paths[i], kKeys, [=](float u) {
      float s = std::sin(u * 2 * math::kPi + phase);
      return Vector3(amplitude * s, amplitude * 0.5f * s, amplitude * 0.25f);
    });
  }
  // Only the first bone of the first chain also gets a position curve.
  b.SampledPosition(paths[0], kKeys, [](float u) { return Vector3(0, 0.1f * std::sin(u * 6.28f), 0); });
  return b.Build();
}

ControllerPtr MakeController() {
  std::vector<std::string> paths = BonePaths();
  auto c = std::make_shared<AnimatorController>("herd");
  c->AddInt("State");
  const char* names[] = {"Idle", "Walk", "Run"};
  // The loop index is both the state's place in names and the value of "State" that selects it, so
  // 2 leads to Run. The swing amplitudes are 5, 10 and 15.
  for (int s = 0; s < 3; ++s) {
    c->AddState(names[s], MakeClip(names[s], 5.0f + 5.0f * s, paths));
    c->AddAnyStateTransition(names[s]).Equals("State", s).Duration(0.3f);
  }
  return c;
}

// The creature sits above "Root" and is left out of the paths, so the animating component belongs
// on the returned object.
GameObject* BuildSkeleton(World& world, int index) {
  GameObject* creature = world.CreateGameObject("Creature" + std::to_string(index));
  GameObject* root = world.CreateGameObject("Root", creature);
  for (int c = 0; c < kChains; ++c) {
    GameObject* parent = root;
    for (int b = 0; b < kChainLength; ++b)
      parent = world.CreateGameObject("c" + std::to_string(c) + "b" + std::to_string(b), parent);
  }
  creature->transform().SetPosition({static_cast<float>(index), 0, 0});
  return creature;
}

struct Herd {
  World world;
  std::vector<Animator*> animators;
  int frame = 0;

  Herd() {
    ControllerPtr controller = MakeController();
    for (int i = 0; i < kSkeletons; ++i) {
      GameObject* creature = BuildSkeleton(world, i);
      animators.push_back(creature->AddComponent<Animator>(controller));
      animators.back()->SetInteger("State", i % 3);
    }
    // 30 frames are 0.5 s, longer than the 0.3 s blend, so the first changes of state are over
    // before timing starts.
    world.StepFrames(30, kFrame);
  }

  // The blending ones change state every 12 frames, inside a 0.3 s (18-frame) blend.
  void Drive() {
    // Creature 0 starts in state 0 and is sent to 1 at frame 12, 2 at frame 24 and 0 at frame 36.
    // The others among the first ten are offset by their index.
    if (++frame % 12 == 0)
      for (int i = 0; i < kBlending; ++i)
        animators[static_cast<size_t>(i)]->SetInteger("State", (frame / 12 + i) % 3);
  }
};

void BM_AnimateHerd(benchmark::State& state) {
  Herd herd;
  AnimationSystem& system = herd.world.Service<AnimationSystem>();
  for (auto _ : state) {
    herd.Drive();
    // Calling the system directly leaves the rest of the world's frame out of the timing.
    system.Evaluate(kFrame);
  }
  // This counts the blends left after the last iteration, not an average over the run.
  int blending = 0;
  for (Animator* a : herd.animators) blending += a->IsInTransition(0) ? 1 : 0;
  state.counters["blending"] = blending;
  state.counters["bones/frame"] = kSkeletons * kChains * kChainLength;
}
BENCHMARK(BM_AnimateHerd)->Unit(benchmark::kMicrosecond);

// The whole world frame with the herd (animation plus the core's own per-frame work).
void BM_WorldFrameWithHerd(benchmark::State& state) {
  Herd herd;
  for (auto _ : state) {
    herd.Drive();
    herd.world.Step(kFrame);
  }
}
BENCHMARK(BM_WorldFrameWithHerd)->Unit(benchmark::kMicrosecond);

// The same herd on clip players instead of state machines.
void BM_ClipPlayersHerd(benchmark::State& state) {
  World world;
  std::vector<std::string> paths = BonePaths();
  // The amplitude of 10 equals that of the Walk state in MakeController, and one clip serves all
  // the players.
  ClipPtr clip = MakeClip("Walk", 10.0f, paths);
  for (int i = 0; i < kSkeletons; ++i) {
    GameObject* creature = BuildSkeleton(world, i);
    Animation* player = creature->AddComponent<Animation>();
    player->AddClip(clip);
    player->Play("Walk");
  }
  AnimationSystem& system = world.Service<AnimationSystem>();
  for (auto _ : state) system.Evaluate(kFrame);
}
BENCHMARK(BM_ClipPlayersHerd)->Unit(benchmark::kMicrosecond);

}  // namespace
