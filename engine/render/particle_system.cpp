/*
 * Emits particles and moves them through the world step by step. Update hands the frame time to
 * Simulate, which starts a deferred play, emits by rate and burst, moves the particles and then
 * drops the expired ones. Random values come from a single generator state, so the order of the
 * draws shapes the result for a given seed. Colour and size are worked out from a particle's age
 * when asked for.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/component_registry.h"
#include "engine/render/quality_settings.h"

namespace sc {
namespace {
constexpr float kGravity = 9.81f;
}

ParticleSystem::ParticleSystem() { ComponentRegistry<ParticleSystem>::Add(this); }
ParticleSystem::~ParticleSystem() { ComponentRegistry<ParticleSystem>::Remove(this); }

const std::vector<ParticleSystem*>& ParticleSystem::All() { return ComponentRegistry<ParticleSystem>::All(); }

// Seeding waits for the first draw, so randomSeed can be set after construction; changing it later
// has no effect. Zero is replaced because xorshift can never leave zero.
float ParticleSystem::RandomRange(float a, float b) {
  if (!seeded_) {
    rng_ = randomSeed ? randomSeed : 0x9E3779B9u;
    seeded_ = true;
  }
  // xorshift32
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // The top 24 bits fit a float exactly, which keeps u below 1.
  const float u = static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
  return a + (b - a) * u;
}

Vector3 ParticleSystem::RandomDirection() {
  // A uniform z with a uniform angle spreads directions evenly over the sphere instead of crowding
  // the poles.
  const float z = RandomRange(-1.0f, 1.0f);
  const float phi = RandomRange(0.0f, 2.0f * math::kPi);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  Vector3 d(r * std::cos(phi), r * std::sin(phi), z);
  const Quaternion rot = transform().rotation();
  switch (shape) {
    case ParticleShape::Sphere:
      return d;
    case ParticleShape::Hemisphere:
      d.z = std::fabs(d.z);
      return rot * d;
    case ParticleShape::Cone: {
      const float maxAngle = math::Clamp(coneAngle, 0.0f, 180.0f) * math::kDeg2Rad;
      // Drawing the cosine rather than the angle spreads directions evenly over the cap: at 60
      // degrees cosT runs from 0.5 to 1.
      const float cosT = RandomRange(std::cos(maxAngle), 1.0f);
      const float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
      return rot * Vector3(sinT * std::cos(phi), sinT * std::sin(phi), cosT);
    }
  }
  return d;
}

void ParticleSystem::Play() {
  pendingPlay_ = false;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  emitAccumulator_ = 0;
  // A burst of 40 at a budget of 0.35 gives 14 particles; the minimum of one keeps tiny bursts
  // from vanishing.
  if (burstCount > 0)
    Emit(std::max(1, static_cast<int>(std::lround(burstCount * QualitySettings::particleBudget()))));
}

// Without clear, playing_ stays true until Simulate finds the last particle gone.
void ParticleSystem::Stop(bool clear) {
  emitting_ = pendingPlay_ = false;
  if (clear) {
    particles_.clear();
    playing_ = false;
  }
}

void ParticleSystem::Emit(int count) {
  const Vector3 origin = transform().position();
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    const Vector3 dir = RandomDirection();
    p.position = origin;
    if (shapeRadius > 0) p.position += dir * RandomRange(0.0f, shapeRadius);
    p.velocity = dir * RandomRange(startSpeed.x, startSpeed.y);
    // The floor keeps ColorOf and SizeOf from dividing by zero.
    p.lifetime = std::max(1e-3f, RandomRange(startLifetime.x, startLifetime.y));
    p.size = RandomRange(startSize.x, startSize.y);
    particles_.push_back(p);
  }
}

void ParticleSystem::Simulate(float dt) {
  // Handled before the dt check, so even a zero-length step starts playback and fires the burst.
  if (pendingPlay_) {
    pendingPlay_ = false;
    Play();
  }
  if (dt <= 0) return;
  if (emitting_) {
    time_ += dt;
    // The fraction carries over between steps: 10 per second at 1/60 s adds about 0.17, so a
    // particle appears roughly every sixth step.
    emitAccumulator_ += rateOverTime * QualitySettings::particleBudget() * dt;
    const int n = static_cast<int>(emitAccumulator_);
    emitAccumulator_ -= static_cast<float>(n);
    if (n > 0) Emit(n);
    if (time_ >= duration) {
      if (loop) {
        // Keeps the overshoot so cycles don't drift; a step spanning several cycles still fires
        // just one burst.
        time_ = std::fmod(time_, std::max(duration, 1e-3f));
        if (burstCount > 0)
          Emit(std::max(1, static_cast<int>(std::lround(burstCount * QualitySettings::particleBudget()))));
      } else {
        emitting_ = false;
      }
    }
  }
  const Vector3 gravity(0.0f, -kGravity * gravityModifier, 0.0f);
  // Clamped so that strong drag over a long step stops a particle rather than reversing it.
  const float keep = std::max(0.0f, 1.0f - drag * dt);
  for (Particle& p : particles_) {
    p.velocity = (p.velocity + gravity * dt) * keep;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!emitting_ && particles_.empty()) playing_ = false;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  return math::Lerp(startColor, endColor, p.age / p.lifetime);
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return p.size * math::Lerp(1.0f, endSizeScale, p.age / p.lifetime);
}

void ParticleSystem::OnEnable() {
  // Started on the next simulation step, so settings made right after switching on count.
  if (playOnAwake) pendingPlay_ = playing_ = emitting_ = true;
}

void ParticleSystem::OnDisable() {
  particles_.clear();
  playing_ = emitting_ = pendingPlay_ = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::ConfigureBloodSpray(ParticleSystem& ps) {
  ps.duration = 0.2f;
  ps.loop = false;
  ps.rateOverTime = 0.0f;
  ps.burstCount = 40;
  ps.startLifetime = {0.4f, 0.9f};
  ps.startSpeed = {1.5f, 5.0f};
  ps.startSize = {0.04f, 0.14f};
  ps.startColor = {0.55f, 0.02f, 0.02f, 1.0f};
  ps.endColor = {0.3f, 0.0f, 0.0f, 0.0f};
  ps.endSizeScale = 0.6f;
  ps.gravityModifier = 1.0f;
  ps.drag = 0.5f;
  ps.shape = ParticleShape::Cone;
  ps.coneAngle = 35.0f;
}

}  // namespace sc
