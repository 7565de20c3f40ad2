/*
 * Steps particle systems and decals through simulated time in a headless world and checks their
 * counts, motion and fading. Particle counts depend on the global quality level as well as on the
 * component's own settings, so the fixture resets that level after each test.
 */
#include <gtest/gtest.h>

#include "engine/render/decal.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality_settings.h"
#include "tests/support/headless_world.h"

namespace sc {
namespace {

class ParticleTest : public test::HeadlessWorldTest {
 protected:
  // The level is static and would carry over into later tests. At level 0 a spray emits fewer than
  // the 40 particles that the burst test expects.
  void TearDown() override { QualitySettings::SetQualityLevel(5); }
  ParticleSystem* MakeSpray(uint32_t seed = 7) {
    GameObject* go = Make("Spray");
    go->transform().SetRotation(math::Euler(-90, 0, 0));  // forward points up
    auto* ps = go->AddComponent<ParticleSystem>();
    ParticleSystem::ConfigureBloodSpray(*ps);
    ps->randomSeed = seed;
    return ps;
  }
};

TEST_F(ParticleTest, BloodSprayBurstsOnceRisesFallsAndEnds) {
  ParticleSystem* ps = MakeSpray();
  ASSERT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0);  // the burst comes with the first step
  Step();
  EXPECT_EQ(ps->particleCount(), 40);
  for (const Particle& p : ps->particles()) EXPECT_GT(p.velocity.y, 0.0f);  // a cone around up
  Step(6);
  // Starts far below the scene, so the check after the loop also fails if no particle is left.
  float highest = -1e9f;
  for (const Particle& p : ps->particles()) highest = std::max(highest, p.position.y);
  EXPECT_GT(highest, 0.0f);
  Step(60);  // past the longest lifetime
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  // Unlike the first start, Play called by hand emits the burst at once, with no step in between.
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 40);
  // Gravity: the mean vertical speed drops by about g × t (less with drag).
  float before = 0, after = 0;
  for (const Particle& p : ps->particles()) before += p.velocity.y;
  const int n = ps->particleCount();
  ps->Simulate(0.1f);
  for (const Particle& p : ps->particles()) after += p.velocity.y;
  // Both sums are divided by the count taken before Simulate, so the comparison relies on no
  // particle dying within that 0.1 s. Gravity near 9.8 would take off about 0.98, and asking for
  // 0.5 leaves room for drag.
  EXPECT_LT(after / n, before / n - 0.5f);
}

TEST_F(ParticleTest, SameSeedSameParticles) {
  ParticleSystem* a = MakeSpray(3);
  ParticleSystem* b = MakeSpray(3);
  ParticleSystem* c = MakeSpray(4);
  Step(5);
  ASSERT_GT(a->particleCount(), 0);
  ASSERT_EQ(a->particleCount(), b->particleCount());
  // Compared exactly, without a tolerance: the same seed and steps must repeat the same positions.
  for (int i = 0; i < a->particleCount(); ++i) EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
  EXPECT_NE(a->particles()[0].position, c->particles()[0].position);
}

TEST_F(ParticleTest, SteadyRateLoopingAndSwitchingOff) {
  GameObject* go = Make("Dust");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->rateOverTime = 30.0f;
  // Outlives the emission being counted, so the counts equal rate × emitting time: 30 × 0.5 = 15,
  // then 30 × 1 = 30 once the duration has passed.
  ps->startLifetime = {10, 10};
  ps->duration = 1.0f;
  StepSeconds(0.5f);
  EXPECT_NEAR(ps->particleCount(), 15, 1);
  StepSeconds(1.0f);  // a one-shot cycle stops emitting after its duration
  EXPECT_NEAR(ps->particleCount(), 30, 1);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // its particles still live
  go->SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  // Switching off cleared the particles, so the looping run counts from zero: 30 × 2 = 60.
  ps->loop = true;
  go->SetActive(true);  // plays again on being switched on
  StepSeconds(2.0f);
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_NEAR(ps->particleCount(), 60, 2);
}

TEST_F(ParticleTest, QualityLevelsClampAndThinEffects) {
  EXPECT_EQ(QualitySettings::names().size(), 6u);
  QualitySettings::SetQualityLevel(42);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
  QualitySettings::SetQualityLevel(-3);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  ParticleSystem* ps = MakeSpray();
  Step();
  EXPECT_LT(ps->particleCount(), 40);
  EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(ParticleTest, DecalFadesAndRemovesItselfAfterItsLifetime) {
  GameObject* go = Make("Hole");
  auto* d = go->AddComponent<Decal>();
  d->PlaceOn({1, 2, 3}, {1, 0, 0});
  EXPECT_NEAR(glm::length(go->transform().up() - Vector3(1, 0, 0)), 0.0f, 1e-5f);
  EXPECT_EQ(go->transform().position(), Vector3(1, 2, 3));
  d->lifetime = 2.0f;
  d->fadeTime = 1.0f;
  // The decal destroys its own object, after which go must not be used. The Ref can still be
  // tested and turns false.
  Ref<GameObject> ref(go);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(d->fade(), 1.0f);
  StepSeconds(1.0f);
  // At 1.5 s, half of the last second, the fade time, remains, so the value is 0.5. The next 0.6 s
  // passes the 2 s lifetime.
  EXPECT_NEAR(d->fade(), 0.5f, 0.05f);
  StepSeconds(0.6f);
  EXPECT_FALSE(ref);
  GameObject* forever = Make("Forever");
  // Lifetime keeps its default here, which means the decal neither fades nor expires.
  auto* keep = forever->AddComponent<Decal>();
  StepSeconds(100.0f, 0.5f);
  EXPECT_FLOAT_EQ(keep->fade(), 1.0f);
  EXPECT_TRUE(Ref<GameObject>(forever));
}

}  // namespace
}  // namespace sc
