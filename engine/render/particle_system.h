#pragma once
// Simple world-space particles: a burst and/or a steady rate per cycle, random speed, size and
// lifetime, gravity and drag, colour and size blended over each particle's life. Simulated in
// Update on scaled time (so it also runs headless); drawn as camera-facing soft sprites.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/image.h"
#include "engine/core/math.h"

namespace sc {

struct Particle {
  Vector3 position{0.0f};
  Vector3 velocity{0.0f};
  float age = 0, lifetime = 1, size = 0.1f;
};

enum class ParticleShape { Sphere, Hemisphere, Cone };

class ParticleSystem : public Component {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  // Main.
  float duration = 1.0f;  // seconds per cycle
  bool loop = false;
  bool playOnAwake = true;  // starts whenever its object is switched on (at its next step)
  int maxParticles = 500;
  Vector2 startLifetime{0.5f, 1.0f};  // random between x and y
  Vector2 startSpeed{1.0f, 3.0f};
  Vector2 startSize{0.1f, 0.2f};
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};  // colour at the end of each particle's life
  float endSizeScale = 1.0f;
  float gravityModifier = 0.0f;  // × 9.81 m/s² downwards
  float drag = 0.0f;             // fraction of speed lost per second
  // Emission.
  float rateOverTime = 10.0f;  // particles per second while emitting
  int burstCount = 0;          // particles at the start of each cycle
  // Shape: directions around the object's forward axis.
  ParticleShape shape = ParticleShape::Cone;
  float coneAngle = 25.0f;   // degrees from forward
  float shapeRadius = 0.0f;  // start positions spread this far
  ImagePtr texture;          // null: a soft round dot
  uint32_t randomSeed = 1;

  void Play();
  // Stops emitting; with clear the live particles vanish too.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  // Emits count particles now, playing or not.
  void Emit(int count);
  void Simulate(float dt);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // The colour and size a particle shows now.
  Color ColorOf(const Particle& p) const;
  float SizeOf(const Particle& p) const;

  // A one-shot spray of blood droplets along the object's forward axis.
  static void ConfigureBloodSpray(ParticleSystem& ps);
  static const std::vector<ParticleSystem*>& All();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float RandomRange(float a, float b);
  Vector3 RandomDirection();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool pendingPlay_ = false;
  float time_ = 0;
  float emitAccumulator_ = 0;
  uint32_t rng_ = 0;
  bool seeded_ = false;
};

}  // namespace sc
