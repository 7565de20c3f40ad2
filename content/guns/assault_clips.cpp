/*
 * Builds the assault rifle's idle, fire, magazine-out and magazine-in clips and the controller
 * that picks among them by one integer parameter. The clips move two paths, the rifle model and
 * its magazine. The two reload clips are halves of one movement: the second starts in the pose
 * where the first ends, so a change to either end pose must be made in both.
 */
#include "content/guns/assault_clips.h"

#include <memory>

#include "content/guns/rifle_clips.h"

namespace content {
namespace {

using sc::Vector3;

constexpr float kFireLength = 0.1f;  // the shortest cadence the "AnimCount" guard allows
// The two reload clips together last exactly kAssaultReloadSeconds, split at kAssaultMagazineInAt.
constexpr float kOutLength = kAssaultMagazineInAt;
constexpr float kInLength = kAssaultReloadSeconds - kAssaultMagazineInAt;
// Where the reload holds the rifle: rolled left, a little lower and nearer.
constexpr Vector3 kRolled{-0.03f, -0.025f, -0.04f};
constexpr Vector3 kRollAngles{-4.0f, -6.0f, -32.0f};
constexpr float kLevelAt = 0.9f;  // of the magazine-in clip: level a little before the rifle may fire

// Equal keys at both ends hold the model at its origin for the whole clip.
void ModelAtRest(sc::ClipBuilder& b, float length) {
  b.Position(kRifleModelPath, 0.0f, {0, 0, 0}).Position(kRifleModelPath, length, {0, 0, 0});
  b.Euler(kRifleModelPath, 0.0f, {0, 0, 0}).Euler(kRifleModelPath, length, {0, 0, 0});
}

void MagazineAt(sc::ClipBuilder& b, float length, const Vector3& at) {
  b.Position(kRifleMagazinePath, 0.0f, at).Position(kRifleMagazinePath, length, at);
}

}  // namespace

AssaultClips BuildAssaultClips(const RifleGeometry& at) {
  AssaultClips out;
  const Vector3 seated = at.magazineTop;
  // Out of the well and a little forward, clear of the grip hand.
  const Vector3 dropped = seated + Vector3(0.0f, -kAssaultMagazineDrop, 0.03f);
  {
    sc::ClipBuilder b(kAssaultIdleState, 1.0f);
    b.Loop();
    ModelAtRest(b, 1.0f);
    MagazineAt(b, 1.0f, seated);
    out.idle = b.Build();
  }
  {
    sc::ClipBuilder b(kAssaultFireState, kFireLength);
    const float L = kFireLength;
    // The kick peaks at 0.15 * 0.1 = 0.015 s, 0.035 back with the muzzle turned 3.5 degrees, and
    // is mostly gone by 0.05 s. It ends at rest, ready for another shot or the idle.
    b.Position(kRifleModelPath, 0.0f, {0, 0, 0})
        .Position(kRifleModelPath, 0.15f * L, {0.002f, 0.006f, -0.035f})
        .Position(kRifleModelPath, 0.5f * L, {0.001f, 0.003f, -0.012f})
        .Position(kRifleModelPath, L, {0, 0, 0})
        .Euler(kRifleModelPath, 0.0f, {0, 0, 0})
        .Euler(kRifleModelPath, 0.15f * L, {-3.5f, 0.6f, 1.0f})
        .Euler(kRifleModelPath, 0.5f * L, {-1.2f, 0.2f, 0.3f})
        .Euler(kRifleModelPath, L, {0, 0, 0});
    MagazineAt(b, L, seated);
    out.fire = b.Build();
  }
  {
    sc::ClipBuilder b(kAssaultMagazineOutState, kOutLength);
    const float L = kOutLength;
    b.Position(kRifleModelPath, 0.0f, {0, 0, 0})
        .Position(kRifleModelPath, 0.35f * L, kRolled)
        .Position(kRifleModelPath, L, kRolled)
        .Euler(kRifleModelPath, 0.0f, {0, 0, 0})
        .Euler(kRifleModelPath, 0.35f * L, kRollAngles)
        .Euler(kRifleModelPath, L, kRollAngles);
    // The magazine is out after a fifth of the clip, while the rifle is still rolling until 0.35.
    b.Position(kRifleMagazinePath, 0.0f, seated)
        .Position(kRifleMagazinePath, 0.2f * L, dropped)
        .Position(kRifleMagazinePath, L, dropped);
    out.magazineOut = b.Build();
  }
  {
    sc::ClipBuilder b(kAssaultMagazineInState, kInLength);
    const float L = kInLength;
    // Seated on the reload sound's click.
    const float seat = (kAssaultMagazineSeatsAt - kAssaultMagazineInAt) / kInLength;
    const Vector3 below = seated + Vector3(0.0f, -0.04f, 0.0f);
    // The rifle stays rolled until the magazine seats, then levels. The fraction seat has to stay
    // between 0.12 and kLevelAt, or the keys here and below would fall out of order.
    b.Position(kRifleModelPath, 0.0f, kRolled)
        .Position(kRifleModelPath, seat * L, kRolled)
        .Position(kRifleModelPath, kLevelAt * L, {0, 0, 0})
        .Position(kRifleModelPath, L, {0, 0, 0})
        .Euler(kRifleModelPath, 0.0f, kRollAngles)
        .Euler(kRifleModelPath, seat * L, kRollAngles)
        .Euler(kRifleModelPath, kLevelAt * L, {0, 0, 0})
        .Euler(kRifleModelPath, L, {0, 0, 0});
    // The magazine rises to just under the well, then covers the last 0.04 in 0.12 of the clip.
    b.Position(kRifleMagazinePath, 0.0f, dropped)
        .Position(kRifleMagazinePath, (seat - 0.12f) * L, below)
        .Position(kRifleMagazinePath, seat * L, seated)
        .Position(kRifleMagazinePath, L, seated);
    out.magazineIn = b.Build();
  }
  return out;
}

sc::ControllerPtr AssaultRifleController(const AssaultClips& clips) {
  auto c = std::make_shared<sc::AnimatorController>("AssaultRifle");
  c->AddInt(kAssaultAnimCount);
  c->AddState(kAssaultIdleState, clips.idle);
  c->AddState(kAssaultFireState, clips.fire);
  c->AddState(kAssaultMagazineOutState, clips.magazineOut);
  c->AddState(kAssaultMagazineInState, clips.magazineIn);
  // Firing starts without a blend, which would take up much of a 0.1 s clip.
  c->AddAnyStateTransition(kAssaultFireState).Equals(kAssaultAnimCount, 1).Duration(0.0f);
  c->AddAnyStateTransition(kAssaultMagazineOutState).Equals(kAssaultAnimCount, 2).Duration(0.05f);
  // No blend is needed here, as this clip's first pose is the last one of magazine-out.
  c->AddAnyStateTransition(kAssaultMagazineInState).Equals(kAssaultAnimCount, 3).Duration(0.0f);
  c->AddAnyStateTransition(kAssaultIdleState).Equals(kAssaultAnimCount, 0).Duration(0.05f);
  return c;
}

}  // namespace content
