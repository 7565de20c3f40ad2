// Per-frame cost of the audio system with a mission's worth of sources: the null backend (headless
// runs) against OpenAL's loopback device (which also mixes the sound).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"

namespace {

sc::AudioClipPtr Clip(float seconds) {
  return sc::AudioClip::Create("bench", std::vector<float>(static_cast<size_t>(seconds * 44100), 0.1f));
}

void FrameWithSources(benchmark::State& state, sc::AudioSystem::Backend backend) {
  sc::AudioSystem::SetPreferredBackend(backend);
  {
    sc::World world;
    if (world.Service<sc::AudioSystem>().backend() != backend) {
      state.SkipWithError("backend unavailable");
      sc::AudioSystem::SetPreferredBackend(sc::AudioSystem::Backend::Null);
      return;
    }
    auto music = Clip(4.0f);
    auto shot = Clip(0.3f);
    std::vector<sc::AudioSource*> sources;
    for (int i = 0; i < state.range(0); ++i) {
      auto* s = world.CreateGameObject("s")->AddComponent<sc::AudioSource>(music);
      s->SetLoop(true);
      s->SetPitch(0.9f + 0.01f * (i % 20));
      s->Play();
      sources.push_back(s);
    }
    int frame = 0;
    for (auto _ : state) {
      // A one-shot and a few queries each frame, as guns and creatures do.
      sources[frame % sources.size()]->PlayOneShot(shot, 0.8f);
      for (auto* s : sources) benchmark::DoNotOptimize(s->isPlaying());
      world.Step(1.0f / 60.0f);
      ++frame;
    }
  }
  sc::AudioSystem::SetPreferredBackend(sc::AudioSystem::Backend::Null);
}

void BM_NullFrame(benchmark::State& state) { FrameWithSources(state, sc::AudioSystem::Backend::Null); }
void BM_LoopbackFrame(benchmark::State& state) {
  FrameWithSources(state, sc::AudioSystem::Backend::OpenALLoopback);
}

BENCHMARK(BM_NullFrame)->Arg(16)->Arg(64);
BENCHMARK(BM_LoopbackFrame)->Arg(16)->Arg(64);

}  // namespace
