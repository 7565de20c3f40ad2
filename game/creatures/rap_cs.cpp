/*
 * Drives one creature whose movement follows the animation that is playing. Awake collects bones
 * and components and sets ready_; until that is true the other callbacks do nothing. Each Update
 * sends the keys to the animator unless AI is set, then Move turns the playing state into speed
 * and translation, and PlayFrameSounds plays clips at set frames. LateUpdate adds look and lean to
 * the finished pose, fits the body to the ground and refreshes skin and scale. The members ang,
 * velZ and velY carry over between frames, so a state starts with the speed the last one left.
 */
#include "game/creatures/rap_cs.h"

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

// These must match the animator's state names; a state renamed there would no longer match its
// branch in Move or its sound row.
constexpr uint32_t kStandA = Id("Rap|StandA"), kStandB = Id("Rap|StandB"), kStandC = Id("Rap|StandC"),
                   kStandD = Id("Rap|StandD"), kStandE = Id("Rap|StandE"), kEatA = Id("Rap|EatA"),
                   kEatB = Id("Rap|EatB"), kStandEat = Id("Rap|StandEat"), kSleepLoop = Id("Rap|SleepLoop"),
                   kSleepIn = Id("Rap|Sleep+"), kSleepOut = Id("Rap|Sleep-"), kDie = Id("Rap|Die"),
                   kRise = Id("Rap|Rise"), kGroundAttack = Id("Rap|GroundAttack"), kWalk = Id("Rap|Walk"),
                   kWalkGrowl = Id("Rap|WalkGrowl"), kWalkToStand = Id("Rap|WalkToStand"),
                   kRunToStand = Id("Rap|RunToStand"), kStandToWalk = Id("Rap|StandToWalk"),
                   kStepsFwd = Id("Rap|Steps+"), kStepsGrowlFwd = Id("Rap|StepsGrowl+"), kStepsBack = Id("Rap|Steps-"),
                   kStepsGrowlBack = Id("Rap|StepsGrowl-"), kStepsStand = Id("Rap|StepsStand"),
                   kStrafeRight = Id("Rap|Strafe-"), kStrafeLeft = Id("Rap|Strafe+"), kRun = Id("Rap|Run"),
                   kRunGrowl = Id("Rap|RunGrowl"), kRunAttackA = Id("Rap|RunAttackA"),
                   kRunAttackB = Id("Rap|RunAttackB"), kJumpAttack = Id("Rap|JumpAttack"),
                   kOnDinoStand = Id("Rap|OnDinoStand"), kOnDinoAttack = Id("Rap|OnDinoAttack"),
                   kStandJumpUp = Id("Rap|StandJumpUp"), kRunJumpUp = Id("Rap|RunJumpUp"),
                   kJumpLoop = Id("Rap|JumpLoop"), kJumpLoopAttack = Id("Rap|JumpLoopAttack"),
                   kStandJumpDown = Id("Rap|StandJumpDown"), kRunJumpDown = Id("Rap|RunJumpDown"),
                   kAttackA = Id("Rap|AttackA"), kAttackB = Id("Rap|AttackB");

// While the "Idle" parameter holds this value, ReadInput does not overwrite it and LateUpdate does
// not follow the ground.
constexpr int kIdleReserved = 100;

// One trigger frame of a sound row. A null clip member is the footstep (splash in water); a
// pitch range of 0..0 leaves the pitch as it is; `onlyWith` limits the cue to that state.
struct Cue {
  int frame = -1;
  sc::AudioClipPtr rap_cs::*clip = nullptr;
  float pitchLo = 0.0f, pitchHi = 0.0f, volume = 0.0f;
  uint32_t onlyWith = 0;
};

struct SoundRow {
  std::array<uint32_t, 3> states{};
  std::array<Cue, 3> cues{};
};

// The first row whose state is current or next applies (Rap|Die is handled apart).
const std::array<SoundRow, 21> kSoundRows{{
    {{kStandB}, {{{15, &rap_cs::Sniff1, 1.1f, 1.25f, 0.1f}}}},
    {{kStandC}, {{{2, &rap_cs::Rap5, 0.9f, 1.1f, 0.75f}}}},
    {{kStandD},
     {{{1, &rap_cs::Rap4, 0.9f, 1.1f, 0.75f}, {8, &rap_cs::Rap4, 0.9f, 1.1f, 0.75f}, {16, &rap_cs::Rap4, 0.9f, 1.1f, 0.75f}}}},
    {{kStandE},
     {{{6, &rap_cs::Bite, 0.9f, 1.1f, 0.25f}, {12, &rap_cs::Bite, 0.9f, 1.1f, 0.25f}, {18, &rap_cs::Bite, 0.9f, 1.1f, 0.25f}}}},
    {{kEatA}, {{{16, &rap_cs::Bite, 1.0f, 1.5f, 0.75f}}}},
    {{kStandEat}, {{{3, &rap_cs::Swallow, 2.0f, 2.5f, 0.5f}}}},
    {{kAttackA, kAttackB}, {{{2, &rap_cs::Rap1, 1.0f, 1.25f, 0.75f}, {12, &rap_cs::Bite, 1.0f, 1.25f, 0.75f}}}},
    {{kRunAttackA}, {{{2, &rap_cs::Rap2, 1.0f, 1.25f, 0.75f}, {15, &rap_cs::Bite, 1.0f, 1.25f, 0.75f}}}},
    {{kRunAttackB}, {{{3, &rap_cs::Rap1, 1.0f, 1.25f, 0.75f}, {15, &rap_cs::Bite, 1.0f, 1.25f, 0.75f}}}},
    {{kJumpLoopAttack}, {{{15, &rap_cs::Bite, 1.0f, 1.25f, 0.5f}}}},
    {{kJumpAttack}, {{{3, &rap_cs::Rap3, 1.0f, 1.25f, 0.75f}}}},
    {{kOnDinoAttack, kGroundAttack}, {{{3, &rap_cs::Rap1, 1.0f, 1.25f, 0.75f}, {5, &rap_cs::Bite, 1.0f, 1.25f, 0.75f}}}},
    {{kWalk, kWalkGrowl},
     {{{2, &rap_cs::Rap6, 1.0f, 1.25f, 0.75f, kWalkGrowl}, {10, nullptr, 1.1f, 1.25f, 0.25f}, {25, nullptr, 1.1f, 1.25f, 0.25f}}}},
    {{kWalkToStand, kStandToWalk, kRunToStand}, {{{15, nullptr, 1.1f, 1.25f, 0.25f}, {25, nullptr, 1.1f, 1.25f, 0.25f}}}},
    {{kStepsBack}, {{{12, nullptr, 1.1f, 1.25f, 0.1f}, {26, nullptr, 1.1f, 1.25f, 0.1f}}}},
    {{kStepsFwd}, {{{5, nullptr, 1.1f, 1.25f, 0.1f}, {20, nullptr, 1.1f, 1.25f, 0.1f}}}},
    {{kStrafeRight, kStrafeLeft}, {{{12, nullptr, 1.1f, 1.25f, 0.25f}, {26, nullptr, 1.1f, 1.25f, 0.25f}}}},
    {{kStepsGrowlFwd, kStepsGrowlBack}, {{{4, &rap_cs::Rap5, 1.0f, 1.25f, 0.75f}}}},
    {{kRun, kRunGrowl},
     {{{2, &rap_cs::Rap6, 1.0f, 1.25f, 0.75f, kRunGrowl}, {10, nullptr, 1.1f, 1.25f, 0.5f}, {25, nullptr, 1.1f, 1.25f, 0.5f}}}},
    {{kStandJumpUp, kRunJumpUp}, {{{4, &rap_cs::Sniff1, 1.5f, 2.0f, 0.5f}}}},
    {{kStandJumpDown, kRunJumpDown}, {{{4, nullptr, 0.75f, 1.0f, 0.75f}}}},
}};

const std::array<Cue, 3> kDieCues{{{4, &rap_cs::Rap6, 0.75f, 1.0f, 0.75f}, {20, nullptr, 0.0f, 0.0f, 0.75f}}};
const std::array<Cue, 3> kRiseCues{{{1, &rap_cs::Rap2, 1.0f, 1.25f, 0.75f}}};

// Keyboard "State": the first match wins.
int StateFromKeys() {
  const auto key = [](KeyCode k) { return sc::Input::GetKey(k); };
  if (key(KeyCode::Space)) return 2;
  // The W combinations come before W alone, which would otherwise hide them; lone LeftControl
  // comes last for the same reason.
  if (key(KeyCode::LeftShift) && key(KeyCode::W)) return 4;
  if (key(KeyCode::LeftControl) && key(KeyCode::W)) return 3;
  if (key(KeyCode::W)) return 1;
  if (key(KeyCode::S)) return -1;
  if (key(KeyCode::A)) return 10;
  if (key(KeyCode::D)) return -10;
  if (key(KeyCode::LeftControl)) return -4;
  return 0;
}

// Keyboard "Idle": keys 1 to 7 (E is 2 as well), 8 dies; 0 without a key.
int IdleFromKeys() {
  constexpr KeyCode kDigits[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3, KeyCode::Alpha4,
                                 KeyCode::Alpha5, KeyCode::Alpha6, KeyCode::Alpha7};
  for (int i = 0; i < 7; ++i) {
    if (sc::Input::GetKey(kDigits[i])) return i + 1;
    // Tested right after key 2, so key 1 wins over E, and E wins over 3 to 7.
    if (i == 1 && sc::Input::GetKey(KeyCode::E)) return 2;
  }
  return sc::Input::GetKey(KeyCode::Alpha8) ? -1 : 0;
}

}  // namespace

void rap_cs::Awake() {
  body::BoneFinder bone(transform(), "rap_cs");
  std::string path = "Rap/root/pelvis";
  bone.Chain(path, "tail", Tail);
  path = "Rap/root";
  bone.Chain(path, "spine", Spine);
  Arm1 = bone(path + "/left arm0");
  Arm2 = bone(path + "/right arm0");
  bone.Chain(path, "neck", Neck);
  Head = bone(path + "/head");

  source = GetComponent<sc::AudioSource>();
  anim = GetComponent<sc::Animator>();
  rg = GetComponent<sc::Rigidbody>();
  TakeMeshes();
  // Without one of these ready_ stays false, and that is what lets the other methods use the
  // pointers without a null test.
  if (!source || !anim || !rg || !lods) {
    sc::Log::Error("rap_cs: '{}' needs an Animator, an AudioSource, a Rigidbody and a LODGroup",
                   sc::PrintableForLog(name()));
    return;
  }
  // Bend uses its bones unchecked, so one missing bone keeps the whole component off.
  ready_ = bone.allFound();
  if (!ready_) return;
  ApplySkins();
  ApplyScale();
}

void rap_cs::Update() {
  if (!ready_) return;
  if (!AI) ReadInput();
  if (!body::AnimationRuns(*anim)) return;
  Move();
  PlayFrameSounds();
}

void rap_cs::ReadInput() {
  anim->SetInteger("State", StateFromKeys());
  const bool left = sc::Input::GetKey(KeyCode::A), right = sc::Input::GetKey(KeyCode::D);
  // Turning needs speed: at a standstill the target is 0, and with both keys held left wins. ang
  // closes 5% of the gap per frame, so from 0 with D held it goes 0.1, 0.195 and on toward 2.
  const float w = left && velZ != 0.0f ? -2.0f : right && velZ != 0.0f ? 2.0f : 0.0f;
  ang = math::Lerp(ang, w, 0.05f);
  anim->SetBool("Attack", sc::Input::GetMouseButton(0));
  if (anim->GetInteger("Idle") != kIdleReserved) anim->SetInteger("Idle", IdleFromKeys());

  const body::PlayingStates s = body::PlayingStates::Of(*anim);
  reset = s.Current(kSleepLoop, kDie, kStandE, kEatA, kEatB, kStandEat, kGroundAttack);
  if (sc::Input::GetMouseButton(1) && !reset) {
    spineYaw += sc::Input::GetAxis("Mouse X");
    spinePitch += sc::Input::GetAxis("Mouse Y");
  } else {
    spineYaw = math::Lerp(spineYaw, 0.0f, 0.05f);
    spinePitch = math::Lerp(spinePitch, 0.0f, 0.05f);
  }
}

// One branch at most applies, the first that matches. Current looks at the playing state alone,
// while Any also accepts the next one, so a branch with Any already starts during the transition.
// A state without a branch keeps its velocities but moves nothing.
void rap_cs::Move() {
  const body::PlayingStates s = body::PlayingStates::Of(*anim);
  sc::Transform& t = transform();
  const float dt = sc::Time::deltaTime, speed = anim->speed(), time = s.t;
  const auto forward = [&](float v) { body::MoveLocal(t, {0.0f, 0.0f, v * scale * speed}); };
  // The jumps' speeds answer the keys: forward while W is held, back with S.
  const auto jumpForward = [&](float ceiling, float floor) {
    const int state = anim->GetInteger("State");
    if (state == 1 && velZ < ceiling) velZ += 2.5f * dt;
    else if (state == -1 && velZ > floor) velZ -= 2.5f * dt;
  };
  // Push-off in the second half of the clip: at 0.02 s a frame velY goes 0.2, 0.4, 0.6 and stops
  // growing once past 0.5.
  const auto lift = [&] {
    if (time > 0.5f && velY <= 0.5f) velY += 10.0f * dt;
  };

  if (s.Any(kWalk, kWalkGrowl, kWalkToStand, kRunToStand, kStandToWalk)) {
    // Settles near 0.2 from either side: about 0.8 s up from rest, but only about 0.28 s down from
    // a run's 0.75.
    if (velZ < 0.2f) velZ += 0.25f * dt;
    else if (velZ > 0.2f) velZ -= 2.0f * dt;
    // Outweighs the 0.25 gained above, so below 0.2 the stop loses 0.25 a second net.
    if (s.Current(kWalkToStand) && velZ > 0.0f) velZ -= 0.5f * dt;
    body::Yaw(t, ang);
    forward(velZ);
  } else if (s.Current(kStepsFwd, kStepsGrowlFwd)) {
    // The body advances only before 0.25 and from 0.45 to 0.7 of the clip, in time with the steps;
    // the turn pauses with it.
    velZ = (time > 0.25f && time < 0.45f) || time > 0.7f ? 0.0f : 0.1f;
    if (velZ != 0.0f) body::Yaw(t, ang);
    forward(velZ);
  } else if (s.Current(kStepsBack, kStepsGrowlBack)) {
    velZ = time < 0.2f || (time > 0.5f && time < 0.75f) ? 0.0f : -0.1f;
    if (velZ != 0.0f) body::Yaw(t, -ang);
    forward(velZ);
  } else if (s.Any(kStrafeRight)) {
    // Strafing moves along x, yet velZ is kept above zero because ReadInput gives ang a turning
    // target only while velZ is not 0.
    velZ = 0.01f;
    body::Yaw(t, ang);
    body::MoveLocal(t, {velZ * scale * speed, velY, 0.0f});
  } else if (s.Any(kStrafeLeft)) {
    velZ = 0.01f;
    body::Yaw(t, ang);
    body::MoveLocal(t, {-velZ * scale * speed, velY, 0.0f});
  } else if (s.Any(kRun, kRunGrowl)) {
    if (velZ < 0.75f) velZ += dt;
    body::Yaw(t, ang);
    forward(velZ);
  } else if (s.Any(kRunAttackB)) {
    if (velZ < 0.5f) velZ += dt;
    body::Yaw(t, ang);
    forward(velZ);
  } else if (s.Current(kRunAttackA)) {
    if (time > 0.8f) velZ = 0.0f;
    else if (velZ < 0.75f) velZ += dt;
    body::Yaw(t, ang);
    forward(velZ);
  } else if (s.Current(kJumpAttack)) {
    // The lunge starts from 0 at 40% of the clip and gains 1 per second until 90%; outside that
    // window the speed is cut to 0. In a clip of 1 s it peaks near 0.5.
    velZ = time > 0.4f && time < 0.9f ? velZ + dt : 0.0f;
    body::Yaw(t, ang);
    forward(velZ);
  } else if (s.Next(kJumpAttack, kRunAttackA) || s.Any(kOnDinoStand, kOnDinoAttack)) {
    // Held while the lunge or the ride takes over.
  } else if (s.Any(kStandJumpUp)) {
    velZ = math::Lerp(velZ, 0.0f, 0.01f);
    const int state = anim->GetInteger("State");
    if (state == 1 && velZ < 0.5f) velZ += 2.5f * dt;
    else if (state == -1 && velZ > 0.5f) velZ -= 2.0f * dt;
    lift();
    body::MoveLocal(t, {0.0f, velY * scale, velZ * scale});
  } else if (s.Any(kRunJumpUp)) {
    jumpForward(0.75f, 0.0f);
    lift();
    body::Yaw(t, ang);
    body::MoveLocal(t, {0.0f, velY * scale, velZ * scale * speed});
  } else if (s.Any(kJumpLoop, kJumpLoopAttack)) {
    jumpForward(0.75f, 0.0f);
    // Acts as gravity: each frame closes 2.5% of the gap to -2, so a rise of 0.6 turns into a fall
    // on the 11th frame. The rate is per frame, not per second.
    velY = math::Lerp(velY, -2.0f, 0.025f);
    body::Yaw(t, ang);
    body::MoveLocal(t, {0.0f, velY * scale, velZ * scale * speed});
  } else if (s.Any(kStandJumpDown, kRunJumpDown)) {
    velZ = (velZ < 0.75f && s.Current(kRunJumpDown)) || s.Next(kRunJumpDown) ? velZ + 5.0f * dt : 0.0f;
    // Cleared on landing so that lift starts the next jump from 0.
    velY = 0.0f;
    body::Yaw(t, ang);
    forward(velZ);
  } else if (s.Current(kStandA, kStepsStand)) {
    velZ = 0.0f;
  }
}

void rap_cs::PlayFrameSounds() {
  const body::PlayingStates s = body::PlayingStates::Of(*anim);
  animcount = body::FrameIndex(s);
  const int frame = static_cast<int>(animcount);

  const std::array<Cue, 3>* cues = nullptr;
  for (const SoundRow& row : kSoundRows)
    if (body::AnyOf(s, row.states)) {
      cues = &row.cues;
      break;
    }
  // Death and rising count only when no row matched, and death only until isdead is set, so a body
  // lying in Rap|Die stays silent.
  const bool dying = !cues && s.Any(kDie) && !isdead;
  const bool rising = !cues && !dying && s.Any(kRise);
  if (dying) cues = &kDieCues;
  if (rising) cues = &kRiseCues;
  if (!cues) return;

  const Cue* hit = nullptr;
  for (const Cue& c : *cues)
    if (c.frame >= 0 && c.frame == frame && (c.onlyWith == 0 || s.Any(c.onlyWith))) hit = &c;
  // One animation frame can span several rendered frames; soundplayed lets a cue sound once. It is
  // released by a frame without a cue, so cues of one row must not sit on neighbouring frames.
  if (!hit) {
    soundplayed = false;
  } else if (!soundplayed) {
    if (hit->pitchHi > 0.0f) source->SetPitch(sc::Random::EffectRange(hit->pitchLo, hit->pitchHi));
    const sc::AudioClipPtr& clip = hit->clip ? this->*(hit->clip) : (onwater ? Smallsplash : Smallstep);
    if (clip) source->PlayOneShot(clip, hit->volume);
    soundplayed = true;
  }
  // Past frame 20, not at it, so that the last death cue on frame 20 can still sound.
  if (dying && frame > 20) isdead = true;
  if (rising) isdead = false;
}

void rap_cs::LateUpdate() {
  if (!ready_) return;
  // ReadInput adds up the mouse look without a limit, so it is limited here before use.
  spineYaw = math::Clamp(spineYaw, -16.0f, 16.0f);
  spinePitch = math::Clamp(spinePitch, -9.0f, 9.0f);
  // Full turning (ang 2) leans toward -8; full look (16 and 9) gives a roll of 6.
  balance = math::Lerp(balance, -4.0f * ang, 0.05f);
  spineRoll = spineYaw * spinePitch / 24.0f;
  // The offsets add to the pose the animator wrote this frame; a stopped animator wrote none.
  // At rest (no look, no lean) there is nothing to add.
  const bool atRest = spineYaw == 0.0f && spinePitch == 0.0f && balance == 0.0f;
  if (anim->isActiveAndEnabled() && !atRest) Bend();

  const body::PlayingStates s = body::PlayingStates::Of(*anim);
  rg->SetIsKinematic(s.Current(kSleepLoop, kSleepIn, kSleepOut, kDie));
  // Move shifts the transform itself, so speed left by collisions is removed each frame.
  rg->SetVelocity(sc::Vector3(0.0f));
  rg->SetFreezeRotation(true);
  if (anim->GetInteger("Idle") != kIdleReserved) FollowGround();

  ApplySkins();
  ShowTriangleCount();
  ForceLodLevel();
  ApplyScale();
  rg->SetMass(8.0f * scale);
}

// Each bone of a chain gets the same local turn, so the bend adds up toward the head. The tail
// takes the lean with the opposite sign.
void rap_cs::Bend() {
  const sc::Quaternion spine = math::Euler(-spinePitch, spineRoll, balance - spineYaw);
  for (sc::Transform* b : Spine) b->SetLocalRotation(b->localRotation() * spine);
  for (sc::Transform* b : Neck) b->SetLocalRotation(b->localRotation() * spine);
  Head->SetLocalRotation(Head->localRotation() * spine);
  const sc::Quaternion tail = math::Euler(0.0f, 0.0f, -balance);
  for (sc::Transform* b : Tail) b->SetLocalRotation(b->localRotation() * tail);
  Arm1->SetLocalRotation(Arm1->localRotation() * math::Euler(8.0f * spinePitch, 0.0f, 0.0f));
  Arm2->SetLocalRotation(Arm2->localRotation() * math::Euler(0.0f, 8.0f * spinePitch, 0.0f));
}

void rap_cs::FollowGround() {
  sc::RaycastHit hit;
  sc::Transform& t = transform();
  if (!body::CastGround(t, hit)) return;
  const body::PlayingStates s = body::PlayingStates::Of(*anim);
  sc::Vector3 p = t.position();
  // In the air states the jump owns the height; otherwise it closes 10% of the gap to the ground
  // per frame, which smooths out steps.
  if (!s.Current(kStandJumpUp, kRunJumpUp, kJumpLoop, kJumpLoopAttack)) p.y = math::Lerp(p.y, hit.point.y, 0.1f);
  // Rounding to tenths gives a tolerance: 0.04 above the ground gives 0 and counts as standing,
  // 0.06 gives 1 and does not.
  const bool onGround = math::RoundToInt(10.0f * (p.y - hit.point.y)) <= 0;
  anim->SetBool("Onground", onGround);
  // Off the ground the body levels out and keeps only its heading.
  const sc::Quaternion goal = onGround ? body::SlopeGoal(t, hit.normal) : math::Euler(0.0f, t.eulerAngles().y, 0.0f);
  body::SetPose(t, p, math::Lerp(t.rotation(), goal, 0.1f));
  body::SlopeSlide(t, 25.0f, 0.5f, ang);
}

// The onwater flag handled here and in OnTriggerExit chooses between splash and footstep in
// PlayFrameSounds.
void rap_cs::OnTriggerStay(sc::Collider& other) {
  if (ready_) body::StayInWater(*anim, other, onwater);
}

void rap_cs::OnTriggerExit(sc::Collider& other) {
  if (ready_) body::LeaveWater(*anim, other, onwater);
}

}  // namespace game
