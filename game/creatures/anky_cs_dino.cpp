/*
 * Moves a creature by the animator states it is playing. Unless AI is set, Update first turns keys
 * into animator parameters and the turn rate ang; Move then picks a rule for the playing states,
 * and DrawPitchCues sets the audio pitch on chosen frames. The speed velZ is carried from frame to
 * frame and also decides whether the keys may steer. LateUpdate adds the look and lean to the
 * animated bones, then settles the body on the ground. Awake must have found the components and
 * bones first, which ready_ records.
 */
#include "game/creatures/anky_cs_dino.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "game/creatures/body_motion.h"

namespace game {
namespace {

namespace math = sc::math;
using body::Id;
using sc::KeyCode;

// The signs in the strafe names swap between the two clips: left is Strafe1+ but Strafe2-, right
// is Strafe1- but Strafe2+.
constexpr uint32_t kStand1A = Id("Anky|Stand1A"), kStand2A = Id("Anky|Stand2A"), kStand1B = Id("Anky|Stand1B"),
                   kStand2B = Id("Anky|Stand2B"), kStand1C = Id("Anky|Stand1C"), kStand2C = Id("Anky|Stand2C"),
                   kStep1 = Id("Anky|Step1"), kStep2 = Id("Anky|Step2"), kStep2ToWalk = Id("Anky|Step2ToWalk"),
                   kWalk = Id("Anky|Walk"), kWalkGrowl = Id("Anky|WalkGrowl"), kStep2ToEatA = Id("Anky|Step2ToEatA"),
                   kStep2ToEatC = Id("Anky|Step2ToEatC"), kStep2ToStand1C = Id("Anky|Step2ToStand1C"),
                   kStep1Back = Id("Anky|Step1-"), kStep2Back = Id("Anky|Step2-"),
                   kStep1ToWalkBack = Id("Anky|Step1ToWalk-"), kWalkBack = Id("Anky|Walk-"),
                   kStep2BackToSit = Id("Anky|Step2-ToSit"), kStep2BackToStand2C = Id("Anky|Step2-ToStand2C"),
                   kStrafe1Left = Id("Anky|Strafe1+"), kStrafe2Left = Id("Anky|Strafe2-"),
                   kStrafe1Right = Id("Anky|Strafe1-"), kStrafe2Right = Id("Anky|Strafe2+"), kRun = Id("Anky|Run"),
                   kStep2ToRun = Id("Anky|Step2ToRun"), kRunGrowl = Id("Anky|RunGrowl"),
                   kStand1ToAttackA = Id("Anky|Stand1ToAttackA"), kStand1ToAttackB = Id("Anky|Stand1ToAttackB"),
                   kAttackLoop = Id("Anky|AttackLoop"), kEatA = Id("Anky|EatA"), kEatB = Id("Anky|EatB"),
                   kEatC = Id("Anky|EatC"), kSitLoop = Id("Anky|SitLoop"), kSleepLoop = Id("Anky|SleepLoop"),
                   kSitGrowl = Id("Anky|SitGrowl"), kAttackC = Id("Anky|AttackC"),
                   kStand2ToAttack = Id("Anky|Stand2ToAttack"), kAttackLoopGrowl = Id("Anky|AttackLoopGrowl"),
                   kDie1 = Id("Anky|Die1"), kDie2 = Id("Anky|Die2"), kRise1 = Id("Anky|Rise1"),
                   kRise2 = Id("Anky|Rise2"), kSittingIn = Id("Anky|Sitting+"), kSittingOut = Id("Anky|Sitting-"),
                   kStep2ToAttackB = Id("Anky|Step2ToAttackB");

// Shared by WalkStep and Move so that both agree on which states count as walking.
bool InWalkFamily(const body::PlayingStates& s) {
  return s.Any(kStep1, kStep2, kStep2ToWalk, kWalk, kWalkGrowl, kStep2ToEatA, kStep2ToEatC, kStep2ToStand1C);
}

// Frames on which a current state keeps the cue flag set (the flag is only re-armed).
struct HoldRow {
  std::array<uint32_t, 6> states{};
  std::array<int, 3> frames{-1, -1, -1};
};

// The first row with a current state wins. Unused state slots stay 0 and unused frame slots hold
// -1.
const std::array<HoldRow, 8> kHoldRows{{
    {{kStand1A, kStand2A, kSitLoop, kSleepLoop, kEatA, kAttackLoop}, {15, 20, -1}},
    {{kEatB}, {0, 10, 20}},
    {{kStand1B, kStand2B, kStand1C, kStand2C}, {5, -1, -1}},
    {{kSitGrowl}, {1, -1, -1}},
    {{kAttackC}, {4, 5, -1}},
    {{kStand1ToAttackA, kStand2ToAttack}, {4, -1, -1}},
    {{kStand1ToAttackB}, {3, 5, -1}},
    {{kAttackLoopGrowl}, {3, 10, -1}},
}};

// Skips the zero ids that pad the shorter rows.
bool CurrentOf(const body::PlayingStates& s, const std::array<uint32_t, 6>& ids) {
  for (uint32_t id : ids)
    if (id != 0 && s.Current(id)) return true;
  return false;
}

bool IsOneOf(int frame, const std::array<int, 3>& frames) {
  return frame == frames[0] || frame == frames[1] || frame == frames[2];
}

// The order settles which keys win: combinations are tested before their single keys, so Space
// with W gives 2 rather than 1 or 100, and Space with W and Shift also gives 2.
int StateFromKeys() {
  const auto key = [](KeyCode k) { return sc::Input::GetKey(k); };
  const bool space = key(KeyCode::Space), w = key(KeyCode::W), s = key(KeyCode::S);
  if (space && w) return 2;
  if (key(KeyCode::LeftShift) && w) return 3;
  if (w) return 1;
  if (space && s) return -2;
  if (s) return -1;
  if (key(KeyCode::A)) return 10;
  if (key(KeyCode::D)) return -10;
  if (space) return 100;
  if (key(KeyCode::LeftControl)) return -100;
  return 0;
}

// Digits 2 to 6 map to their own value (index 0 gives 2, index 4 gives 6), 7 gives -1 and no key
// gives 0. The lowest digit held wins, with E counting as 1.
int IdleFromKeys() {
  if (sc::Input::GetKey(KeyCode::Alpha1) || sc::Input::GetKey(KeyCode::E)) return 1;
  constexpr KeyCode kDigits[] = {KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4, KeyCode::Alpha5, KeyCode::Alpha6};
  for (int i = 0; i < 5; ++i)
    if (sc::Input::GetKey(kDigits[i])) return i + 2;
  return sc::Input::GetKey(KeyCode::Alpha7) ? -1 : 0;
}

}  // namespace

void anky_csDino::Awake() {
  body::BoneFinder bone(transform(), "anky_csDino");
  std::string path = "Anky/root/pelvis";
  bone.Chain(path, "tail", Tail);
  path = "Anky/root";
  bone.Chain(path, "spine", Spine);
  path += "/spine3/spine4";
  bone.Chain(path, "neck", Neck);
  Head = bone(path + "/head");

  source = GetComponent<sc::AudioSource>();
  anim = GetComponent<sc::Animator>();
  rg = GetComponent<sc::Rigidbody>();
  TakeMeshes();
  if (!source || !anim || !rg || !lods) {
    sc::Log::Error("anky_csDino: '{}' needs an Animator, an AudioSource, a Rigidbody and a LODGroup",
                   sc::PrintableForLog(name()));
    return;
  }
  // The other callbacks use the components and bones without null checks and rely on this flag to
  // keep them out.
  ready_ = bone.allFound();
  if (!ready_) return;
  ApplyScale();
}

void anky_csDino::Update() {
  if (!ready_) return;
  if (!AI) ReadInput();
  if (!body::AnimationRuns(*anim)) return;
  // Driven from outside, the walk step runs once more before the common movement.
  if (AI) WalkStep();
  Move();
  DrawPitchCues();
}

void anky_csDino::ReadInput() {
  anim->SetInteger("State", StateFromKeys());
  const bool left = sc::Input::GetKey(KeyCode::A), right = sc::Input::GetKey(KeyCode::D);
  // Steering needs a non-zero velZ, so the creature doesn't turn on the spot, and A wins when both
  // keys are held. The turn rate eases in by 5% a frame: holding A from rest gives -0.05, then
  // -0.0975.
  const float w = left && velZ != 0.0f ? -1.0f : right && velZ != 0.0f ? 1.0f : 0.0f;
  ang = math::Lerp(ang, w, 0.05f);
  anim->SetBool("Attack", sc::Input::GetMouseButton(0));
  anim->SetInteger("Idle", IdleFromKeys());
  // The look angles add up freely here and are limited in LateUpdate. Without the button, or while
  // reset is set, they ease back to centre.
  if (sc::Input::GetMouseButton(1) && !reset) {
    spineYaw += 2.0f * sc::Input::GetAxis("Mouse X");
    spinePitch += 2.0f * sc::Input::GetAxis("Mouse Y");
  } else {
    spineYaw = math::Lerp(spineYaw, 0.0f, 0.05f);
    spinePitch = math::Lerp(spinePitch, 0.0f, 0.05f);
  }
  // Read after the look code, so eating blocks the look from the following frame on.
  reset = body::PlayingStates::Of(*anim).Current(kEatC);
}

// Takes its own reading of the states and leaves on its own outside the walk family, because
// Update calls it without checking.
void anky_csDino::WalkStep() {
  const body::PlayingStates s = body::PlayingStates::Of(*anim);
  if (!InWalkFamily(s)) return;
  sc::Transform& t = transform();
  const float dt = sc::Time::deltaTime;
  // Turning stops for the last fifth of a step clip.
  if (!(s.Current(kStep1, kStep2) && s.t >= 0.8f)) body::Yaw(t, ang);
  // Approaches 0.06 from both sides: from rest it takes about 0.12 s, and from the run's 0.25 it
  // slows at twice that rate, in about 0.19 s.
  if (velZ < 0.06f) velZ += 0.5f * dt;
  else if (velZ > 0.06f) velZ -= dt;
  // Stops as soon as the next state is a stand or a meal, without waiting for the transition to
  // end.
  if (s.Next(kStand1A, kStand2A, kEatC)) velZ = 0.0f;
  body::MoveLocal(t, {0.0f, 0.0f, velZ * scale * anim->speed()});
}

// One branch applies per frame, the first that matches. In states that no branch covers nothing
// moves and velZ keeps its last value.
void anky_csDino::Move() {
  const body::PlayingStates s = body::PlayingStates::Of(*anim);
  sc::Transform& t = transform();
  const float dt = sc::Time::deltaTime, speed = anim->speed();
  const auto forward = [&](float v) { body::MoveLocal(t, {0.0f, 0.0f, v * scale * speed}); };

  if (InWalkFamily(s)) {
    WalkStep();
  } else if (s.Any(kStep1Back, kStep2Back, kStep1ToWalkBack, kWalkBack, kStep2BackToSit, kStep2BackToStand2C)) {
    if (velZ > -0.06f) velZ -= 0.5f * dt;
    // Above -0.06 this works against the line before it, for a net gain of 0.1 per second; at or
    // below -0.06 the full 0.6 applies.
    if (s.Next(kStand1A, kStand2A)) velZ += 0.6f * dt;
    // Backing up turns by the opposite of ang, with the same pause late in a step clip as in
    // WalkStep.
    if (!(s.Current(kStep1Back, kStep2Back) && s.t >= 0.8f)) body::Yaw(t, -ang);
    forward(velZ);
  } else if (s.Any(kStrafe1Left) || s.Next(kStrafe2Left) || s.Current(kStrafe2Left)) {
    // The motion is sideways, but velZ must stay non-zero here or ReadInput would stop steering.
    velZ = 0.01f;
    body::Yaw(t, ang);
    body::MoveLocal(t, {-velZ * scale * speed, 0.0f, 0.0f});
  } else if (s.Any(kStrafe1Right, kStrafe2Right)) {
    velZ = 0.01f;
    body::Yaw(t, ang);
    body::MoveLocal(t, {velZ * scale * speed, 0.0f, 0.0f});
  } else if (s.Any(kRun, kStep2ToRun, kRunGrowl)) {
    if (velZ < 0.25f) velZ += dt;
    body::Yaw(t, ang);
    forward(velZ);
  } else if (s.Any(kStand1ToAttackA, kStand1ToAttackB)) {
    // The lunge: forward while turning to the left side, until 0.8 of the clip.
    if (s.t < 0.8f) {
      velZ += 0.3f * dt;
      body::Yaw(t, -2.75f);
    } else {
      velZ = 0.0f;
    }
    forward(velZ);
  } else if (s.Current(kStand1A) || s.Next(kStand2A, kAttackLoop)) {
    velZ = 0.0f;
  }
}

void anky_csDino::DrawPitchCues() {
  // States are tested in order and the first match ends the method, so moving a test changes which
  // cue applies when several match.
  const body::PlayingStates s = body::PlayingStates::Of(*anim);
  animcount = body::FrameIndex(s);
  const int frame = static_cast<int>(animcount);
  // A cue frame draws a pitch once; any other frame of the row re-arms.
  const auto cue = [&](std::array<int, 3> frames, float lo, float hi) {
    // For the run's frames 3, 8 and 22, the first update on 3 draws a pitch, further updates on 3
    // draw nothing, and frame 4 re-arms for 8. A jump straight from 3 to 8 draws no second pitch,
    // as no frame between cleared the flag.
    if (!IsOneOf(frame, frames)) {
      soundplayed = false;
    } else if (!soundplayed) {
      source->SetPitch(sc::Random::EffectRange(lo, hi));
      soundplayed = true;
    }
  };
  const auto hold = [&](std::array<int, 3> frames) {
    if (!IsOneOf(frame, frames)) soundplayed = false;
  };

  if (s.Any(kWalk, kWalkBack, kStep2ToWalk, kStep1ToWalkBack, kStrafe1Left, kStrafe1Right, kStrafe2Right,
            kStrafe2Left))
    return;
  if (s.Any(kWalkGrowl)) return cue({4, -1, -1}, 1.0f, 1.25f);
  if (s.Any(kStep1, kStep1Back, kStep2, kStep2Back, kStep2ToEatA, kStep2ToEatC, kStep2ToAttackB, kStep2BackToSit))
    return cue({10, -1, -1}, 0.75f, 1.0f);
  if (s.Current(kRun)) return cue({3, 8, 22}, 0.8f, 1.0f);
  if (s.Current(kRunGrowl)) return cue({4, -1, -1}, 0.8f, 1.25f);
  for (const HoldRow& row : kHoldRows)
    if (CurrentOf(s, row.states)) return hold(row.frames);
  if (s.Current(kDie1, kDie2) && !isdead) {
    hold({5, 20, -1});
    // Set from frame 21 on, after which this block is skipped until a rise state clears the flag.
    if (frame > 20) isdead = true;
    return;
  }
  if (s.Current(kRise1, kRise2)) {
    hold({5, -1, -1});
    isdead = false;
  }
}

void anky_csDino::LateUpdate() {
  if (!ready_) return;
  spineYaw = math::Clamp(spineYaw, -25.0f, 25.0f);
  spinePitch = math::Clamp(spinePitch, -10.0f, 15.0f);
  balance = math::Lerp(balance, -8.0f * ang, 0.05f);
  // Grows with both angles together and is zero when either is: at the limits of 25 and 15 it is
  // about 11.7. Computed after the clamps so that it stays bounded too.
  spineRoll = spineYaw * spinePitch * 0.03125f;
  const bool atRest = spineYaw == 0.0f && spinePitch == 0.0f && balance == 0.0f;
  // Bend multiplies onto the rotations the animator wrote this frame. With the animator off
  // nothing would rewrite them, and the added turns would pile up frame after frame.
  if (anim->isActiveAndEnabled() && !atRest) Bend();

  const body::PlayingStates s = body::PlayingStates::Of(*anim);
  rg->SetIsKinematic(
      s.Current(kDie1, kDie2, kRise1, kRise2, kSittingIn, kSittingOut, kSitLoop, kSitGrowl, kSleepLoop));
  // Movement comes from setting the transform, so speed gathered by the physics body is dropped
  // every frame.
  rg->SetVelocity(sc::Vector3(0.0f));
  rg->SetFreezeRotation(true);
  SnapToGround();

  ApplyScale();
  // Mass is proportional to scale: a scale of 0.5 gives 10.
  rg->SetMass(20.0f * scale);
}

void anky_csDino::Bend() {
  // Every neck bone and the head take this whole turn, not a share of it, so more bones in the
  // chain mean a larger bend in total.
  const sc::Quaternion neck = math::Euler(spinePitch, -spineRoll, balance - spineYaw);
  for (sc::Transform* b : Neck) b->SetLocalRotation(b->localRotation() * neck);
  Head->SetLocalRotation(Head->localRotation() * neck);
  const sc::Quaternion spine = math::Euler(0.0f, 0.0f, balance);
  for (sc::Transform* b : Spine) b->SetLocalRotation(b->localRotation() * spine);
  // The tail leans by the opposite of the spine's balance, as a counterweight would.
  const sc::Quaternion tail = math::Euler(0.0f, 0.0f, -balance);
  for (sc::Transform* b : Tail) b->SetLocalRotation(b->localRotation() * tail);
}

void anky_csDino::SnapToGround() {
  sc::RaycastHit hit;
  sc::Transform& t = transform();
  // With no ground found, the height, tilt and slide are all left alone for this frame.
  if (!body::CastGround(t, hit)) return;
  sc::Vector3 p = t.position();
  p.y = hit.point.y;
  // The height is taken over at once, while the tilt closes only 2.5% of the gap to the slope each
  // frame, so bumps don't jerk the body.
  body::SetPose(t, p, math::Lerp(t.rotation(), body::SlopeGoal(t, hit.normal), 0.025f));
  body::SlopeSlide(t, 10.0f, 0.025f, ang);
}

void anky_csDino::OnTriggerStay(sc::Collider& other) {
  // The guard matters because anim may be null when Awake gave up early.
  if (ready_) body::StayInWater(*anim, other, onwater);
}

void anky_csDino::OnTriggerExit(sc::Collider& other) {
  if (ready_) body::LeaveWater(*anim, other, onwater);
}

}  // namespace game
