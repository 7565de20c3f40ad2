#include "content/guns/rifle_clips.h"

#include <algorithm>

namespace content {
namespace {

using sc::Vector3;

constexpr float kBoltLift = 62.0f;     // degrees the handle turns up (about the bore)
constexpr float kBoltTravel = 0.07f;   // metres it is drawn back
constexpr float kReadyLength = 0.6f;
constexpr float kMagazineDrop = 0.12f;

// Adds the bolt's lift, draw, push and close between normalised times u0 and u1 of a clip.
void BoltCycle(sc::ClipBuilder& b, float length, float u0, float u1, const Vector3& rest) {
  const float span = u1 - u0;
  const auto at = [&](float k) { return (u0 + span * k) * length; };
  const Vector3 back = rest + Vector3(0, 0, -kBoltTravel);
  b.Euler(kRifleBoltPath, 0.0f, {0, 0, 0})
      .Euler(kRifleBoltPath, at(0.0f), {0, 0, 0})
      .Euler(kRifleBoltPath, at(0.2f), {0, 0, kBoltLift})
      .Euler(kRifleBoltPath, at(0.8f), {0, 0, kBoltLift})
      .Euler(kRifleBoltPath, at(1.0f), {0, 0, 0})
      .Euler(kRifleBoltPath, length, {0, 0, 0})
      .Position(kRifleBoltPath, 0.0f, rest)
      .Position(kRifleBoltPath, at(0.2f), rest)
      .Position(kRifleBoltPath, at(0.45f), back)
      .Position(kRifleBoltPath, at(0.8f), rest)
      .Position(kRifleBoltPath, length, rest);
}

// The bolt stays home (the track keeps every clip animating the same parts).
void BoltAtRest(sc::ClipBuilder& b, float length, const Vector3& rest) {
  b.Euler(kRifleBoltPath, 0.0f, {0, 0, 0}).Euler(kRifleBoltPath, length, {0, 0, 0});
  b.Position(kRifleBoltPath, 0.0f, rest).Position(kRifleBoltPath, length, rest);
}

void MagazineAtRest(sc::ClipBuilder& b, float length, const Vector3& rest) {
  b.Position(kRifleMagazinePath, 0.0f, rest).Position(kRifleMagazinePath, length, rest);
}

// Fraction of a bolt cycle at which the bolt is fully back (the shell leaves then).
constexpr float kBoltBackAt = 0.45f;

}  // namespace

RifleClips BuildRifleClips(const GunSpec& gun, const RifleGeometry& at) {
  const RifleTuning& t = gun.rifle;
  const bool cyclesOnShot = t.magazine > 1;
  RifleClips out;

  // Shot: a sharp kick back and up, settling; the bolt is worked once the kick has settled.
  const float fireLength = std::clamp(0.85f * t.delayForShoot, 0.45f, 1.1f) * t.fireAnimSpeed;
  {
    sc::ClipBuilder b("Fire", fireLength);
    b.Position(kRifleModelPath, 0.0f, {0, 0, 0})
        .Position(kRifleModelPath, 0.035f, {0, 0.008f, -0.05f})
        .Position(kRifleModelPath, 0.16f, {0, 0.002f, -0.012f})
        .Position(kRifleModelPath, 0.3f, {0, 0, 0})
        .Position(kRifleModelPath, fireLength, {0, 0, 0})
        .Euler(kRifleModelPath, 0.0f, {0, 0, 0})
        .Euler(kRifleModelPath, 0.035f, {-6.0f, 0, 1.5f})
        .Euler(kRifleModelPath, 0.18f, {-1.0f, 0, 0.3f})
        .Euler(kRifleModelPath, 0.32f, {0, 0, 0})
        .Euler(kRifleModelPath, fireLength, {0, 0, 0});
    constexpr float u0 = 0.38f, u1 = 0.9f;
    if (cyclesOnShot)
      BoltCycle(b, fireLength, u0, u1, at.boltPivot);
    else
      BoltAtRest(b, fireLength, at.boltPivot);
    MagazineAtRest(b, fireLength, at.magazineTop);
    out.fire = b.Build();
    if (cyclesOnShot) out.shellEjectDelay = (u0 + (u1 - u0) * kBoltBackAt) * fireLength / t.fireAnimSpeed;
  }

  // Reload: tilt, new magazine from below once it shows again (half way), chamber, level out.
  const float L = t.reloadSeconds;
  {
    sc::ClipBuilder b("Reload", L);
    const Vector3 tilted(-0.05f, 0.02f, -0.05f), tiltAngles(-2.0f, -8.0f, -28.0f);
    b.Position(kRifleModelPath, 0.0f, {0, 0, 0})
        .Position(kRifleModelPath, 0.15f * L, tilted)
        .Position(kRifleModelPath, 0.7f * L, tilted)
        .Position(kRifleModelPath, 0.9f * L, {0, 0, 0})
        .Position(kRifleModelPath, L, {0, 0, 0})
        .Euler(kRifleModelPath, 0.0f, {0, 0, 0})
        .Euler(kRifleModelPath, 0.15f * L, tiltAngles)
        .Euler(kRifleModelPath, 0.7f * L, tiltAngles)
        .Euler(kRifleModelPath, 0.9f * L, {0, 0, 0})
        .Euler(kRifleModelPath, L, {0, 0, 0});
    const Vector3 dropped = at.magazineTop - Vector3(0, kMagazineDrop, 0);
    b.Position(kRifleMagazinePath, 0.0f, at.magazineTop)
        .Position(kRifleMagazinePath, 0.06f * L, dropped)
        .Position(kRifleMagazinePath, 0.5f * L, dropped)
        .Position(kRifleMagazinePath, 0.64f * L, at.magazineTop)
        .Position(kRifleMagazinePath, L, at.magazineTop);
    constexpr float u0 = 0.66f, u1 = 0.9f;
    BoltCycle(b, L, u0, u1, at.boltPivot);
    out.reload = b.Build();
    if (!cyclesOnShot)
      out.shellEjectDelay = fireLength / t.fireAnimSpeed + (u0 + (u1 - u0) * kBoltBackAt) * L;
  }

  // Ready: up from below and to the side, the bolt closing as it settles.
  {
    sc::ClipBuilder b("Ready", kReadyLength);
    const float R = kReadyLength;
    b.Position(kRifleModelPath, 0.0f, {0, -0.1f, -0.06f})
        .Position(kRifleModelPath, 0.7f * R, {0, 0.004f, 0})
        .Position(kRifleModelPath, R, {0, 0, 0})
        .Euler(kRifleModelPath, 0.0f, {25.0f, 0, -12.0f})
        .Euler(kRifleModelPath, 0.7f * R, {-1.0f, 0, 0})
        .Euler(kRifleModelPath, R, {0, 0, 0})
        .Euler(kRifleBoltPath, 0.0f, {0, 0, kBoltLift})
        .Euler(kRifleBoltPath, 0.55f * R, {0, 0, kBoltLift})
        .Euler(kRifleBoltPath, 0.75f * R, {0, 0, 0})
        .Euler(kRifleBoltPath, R, {0, 0, 0})
        .Position(kRifleBoltPath, 0.0f, at.boltPivot)
        .Position(kRifleBoltPath, R, at.boltPivot);
    MagazineAtRest(b, R, at.magazineTop);
    out.ready = b.Build();
  }
  return out;
}

}  // namespace content
