/*
 * Makes the animations of a person in code and wires them into one shared animator controller.
 * Most clips are written as functions of a normalised time u, which PoseClip samples into keys per
 * bone, while the death fall is keyed by hand. BuildController creates a state from each entry of
 * States, then uses the order of kFlagStates as a priority list, so that one pose wins when
 * several flags are set. State names tie the two tables together and must match.
 */
#include "content/people/person_clips.h"

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/people/person_rig.h"
#include "game/creatures/character_anim_selector.h"

namespace content {
namespace {

using sc::Vector3;
using namespace person;

constexpr float kTau = 6.2831853f;

// The phase is in cycles, not radians: Sin(u, 2, 0.25) starts at its peak of 1. A whole number of
// cycles makes the curve end where it began, which a looping clip needs to avoid a jump.
float Sin(float u, float cycles = 1.0f, float phase = 0.0f) { return std::sin(kTau * (cycles * u + phase)); }
// 0 → 1 → 0 over the clip, smooth at both ends.
float Bump(float u) { return 0.5f - 0.5f * std::cos(kTau * u); }

// One clip from per-bone curves of the normalised time u (Euler degrees; the hips also move).
class PoseClip {
 public:
  PoseClip(std::string name, float length, bool loop = true) : builder_(std::move(name), length) {
    builder_.Loop(loop);
  }
  // Samples the curve into keys for one bone and returns the clip, so calls can be chained.
  PoseClip& Turn(Bone b, std::function<Vector3(float)> degrees) {
    builder_.SampledEuler(kBones[b].path, kKeys, degrees);
    return *this;
  }
  PoseClip& Hold(Bone b, Vector3 degrees) {
    // A constant goes through the same sampling as a moving curve, so a held bone gets keys as
    // well.
    return Turn(b, [degrees](float) { return degrees; });
  }
  // The hips' position relative to standing.
  PoseClip& Move(std::function<Vector3(float)> offset) {
    // The offset is added to the hips' rest position, so a zero offset means standing height.
    builder_.SampledPosition(kBones[Hips].path, kKeys, [offset](float u) { return kBones[Hips].position + offset(u); });
    return *this;
  }
  sc::ClipPtr Build() { return builder_.Build(); }

 private:
  // Keys per curve, whatever the clip's length. Quicker curves get fewer keys a cycle: the four
  // head nods in Dance have only about four each.
  static constexpr int kKeys = 17;
  sc::ClipBuilder builder_;
};

// Arms hanging a little out from the body, swaying by `sway` degrees.
PoseClip& RestArms(PoseClip& c, float sway = 2.0f) {
  // The opposite signs here and on the right arm make the arms swing against each other; the
  // outward tilt is mirrored in the same way.
  c.Turn(ArmL, [sway](float u) { return Vector3(sway * Sin(u), 0, -6); });
  c.Turn(ArmR, [sway](float u) { return Vector3(-sway * Sin(u), 0, 6); });
  c.Hold(ForearmL, {-12, 0, 0}).Hold(ForearmR, {-12, 0, 0});
  return c;
}
PoseClip& StandLegs(PoseClip& c) {
  // Straight shins and resting hips are keyed explicitly, so the clip states the whole leg pose
  // itself.
  c.Hold(ThighL, {0, 0, -2}).Hold(ThighR, {0, 0, 2}).Hold(ShinL, {0, 0, 0}).Hold(ShinR, {0, 0, 0});
  c.Move([](float) { return Vector3(0.0f); });
  return c;
}

sc::ClipPtr Idle() {
  PoseClip c("Person|Idle", 4.0f);
  c.Turn(Spine, [](float u) { return Vector3(2.0f * Sin(u, 2), 0, 0); });
  // The nod runs at the spine's rate but a quarter cycle ahead, so the head peaks before the body
  // does. Two cycles in 4 seconds make a slow breath of 2 seconds.
  c.Turn(Head, [](float u) { return Vector3(3.0f * Sin(u, 2, 0.25f), 18.0f * Sin(u), 0); });
  return StandLegs(RestArms(c)).Build();
}

sc::ClipPtr Phone() {
  PoseClip c("Person|Phone", 3.0f);
  c.Turn(Spine, [](float u) { return Vector3(3, 6.0f * Sin(u), 0); });
  c.Turn(Head, [](float u) { return Vector3(4.0f * Sin(u, 3), -10, -12); });
  // Right hand at the ear, the left one gesturing.
  c.Hold(ArmR, {-40, 0, -8}).Hold(ForearmR, {-140, 0, 0});
  // Upper arm and forearm follow the same Bump, so the gesture lifts and folds together: from -15
  // and -40 degrees at the ends to -30 and -80 halfway.
  c.Turn(ArmL, [](float u) { return Vector3(-15.0f - 15.0f * Bump(u), 0, -10); });
  c.Turn(ForearmL, [](float u) { return Vector3(-40.0f - 40.0f * Bump(u), 0, 0); });
  return StandLegs(c).Build();
}

sc::ClipPtr Talk() {
  PoseClip c("Person|Talk", 2.4f);
  c.Turn(Spine, [](float u) { return Vector3(5, 8.0f * Sin(u), 0); });
  c.Turn(Head, [](float u) { return Vector3(6.0f * Sin(u, 2), 12.0f * Sin(u), 0); });
  // The arms take turns, as the right one adds what the left one subtracts: when the left is at
  // -35 degrees, the right is at -15.
  c.Turn(ArmL, [](float u) { return Vector3(-25.0f - 10.0f * Sin(u, 2), 0, -15); });
  c.Turn(ArmR, [](float u) { return Vector3(-25.0f + 10.0f * Sin(u, 2), 0, 15); });
  c.Turn(ForearmL, [](float u) { return Vector3(-70.0f - 20.0f * Sin(u, 2, 0.25f), 0, 0); });
  c.Turn(ForearmR, [](float u) { return Vector3(-70.0f + 20.0f * Sin(u, 2, 0.25f), 0, 0); });
  return StandLegs(c).Build();
}

// Seated on a log or chair: thighs forward, shins down, forearms on the knees.
sc::ClipPtr Seated() {
  PoseClip c("Person|Sitting", 5.0f);
  // Move takes an offset from standing, so kHipHeight is subtracted to turn a height above the
  // ground into one.
  c.Move([](float) { return Vector3(0, kSeatHeight + 0.08f - kHipHeight, 0); });
  c.Turn(Spine, [](float u) { return Vector3(18.0f + 3.0f * Sin(u), 0, 0); });
  c.Turn(Head, [](float u) { return Vector3(-12.0f + 4.0f * Sin(u, 2), 20.0f * Sin(u), 0); });
  // A shin's turn adds to its thigh's: -88 and 90 leave the shin 2 degrees from upright.
  c.Hold(ThighL, {-88, 0, -6}).Hold(ThighR, {-88, 0, 6}).Hold(ShinL, {90, 0, 0}).Hold(ShinR, {90, 0, 0});
  c.Hold(ArmL, {-35, 0, -4}).Hold(ArmR, {-35, 0, 4});
  c.Turn(ForearmL, [](float u) { return Vector3(-45.0f - 6.0f * Sin(u), 0, 0); });
  c.Turn(ForearmR, [](float u) { return Vector3(-45.0f + 6.0f * Sin(u), 0, 0); });
  return c.Build();
}

// Sitting on the ground, legs out in front, leaning back on the hands.
sc::ClipPtr SitOnRoad() {
  PoseClip c("Person|SitOnRoad", 4.0f);
  c.Move([](float) { return Vector3(0, 0.12f - kHipHeight, 0); });
  c.Turn(Spine, [](float u) { return Vector3(-15.0f + 2.0f * Sin(u), 0, 0); });
  c.Turn(Head, [](float u) { return Vector3(8, 25.0f * Sin(u), 0); });
  c.Hold(ThighL, {-84, 0, -8}).Hold(ThighR, {-84, 0, 8});
  // Only the left knee moves, from 8 degrees to 18 and back, which keeps the pose from looking
  // frozen.
  c.Turn(ShinL, [](float u) { return Vector3(8.0f + 10.0f * Bump(u), 0, 0); });
  c.Hold(ShinR, {4, 0, 0});
  c.Hold(ArmL, {32, 0, -14}).Hold(ArmR, {32, 0, 14}).Hold(ForearmL, {0, 0, 0}).Hold(ForearmR, {0, 0, 0});
  return c.Build();
}

sc::ClipPtr Dance() {
  PoseClip c("Person|Dance", 1.6f);
  // Bump of 2u dips twice a clip, by 6 cm at u = 0.25 and 0.75.
  c.Move([](float u) { return Vector3(0.04f * Sin(u, 2), -0.06f * Bump(2.0f * u), 0); });
  c.Turn(Hips, [](float u) { return Vector3(0, 20.0f * Sin(u), 0); });
  // Turns back half of the hips' swing, so the chest follows by 10 degrees while the hips go 20.
  c.Turn(Spine, [](float u) { return Vector3(0, -10.0f * Sin(u), 6.0f * Sin(u, 2)); });
  c.Turn(Head, [](float u) { return Vector3(10.0f * Sin(u, 4), 0, 8.0f * Sin(u, 2)); });
  c.Turn(ArmL, [](float u) { return Vector3(-20, 0, -140.0f - 25.0f * Sin(u, 2)); });
  // The swing has the same sign as on the left although the base angle is mirrored, so both arms
  // lean to one side together: -165 and 115 degrees at the peak.
  c.Turn(ArmR, [](float u) { return Vector3(-20, 0, 140.0f - 25.0f * Sin(u, 2)); });
  c.Turn(ForearmL, [](float u) { return Vector3(-30.0f - 30.0f * Bump(2.0f * u), 0, 0); });
  // Half a cycle behind the left forearm: at u = 0 the right is bent to -60 degrees and the left
  // is at -30.
  c.Turn(ForearmR, [](float u) { return Vector3(-30.0f - 30.0f * Bump(2.0f * u + 0.5f), 0, 0); });
  c.Turn(ThighL, [](float u) { return Vector3(-25.0f * Bump(u), 0, -4); });
  // The half-clip shift lifts the right leg while the left is down, and the shins below use the
  // same shifts as their thighs.
  c.Turn(ThighR, [](float u) { return Vector3(-25.0f * Bump(u + 0.5f), 0, 4); });
  c.Turn(ShinL, [](float u) { return Vector3(40.0f * Bump(u), 0, 0); });
  c.Turn(ShinR, [](float u) { return Vector3(40.0f * Bump(u + 0.5f), 0, 0); });
  return c.Build();
}

// Arms waving over the head.
sc::ClipPtr Yell() {
  PoseClip c("Person|Yell", 1.2f);
  c.Move([](float u) { return Vector3(0, 0.05f * Bump(2.0f * u), 0); });
  c.Turn(Spine, [](float u) { return Vector3(-6, 6.0f * Sin(u), 0); });
  c.Turn(Head, [](float u) { return Vector3(-18.0f + 5.0f * Sin(u, 2), 10.0f * Sin(u), 0); });
  // Both arms swing the same way here too, between -125 and -175 degrees on the left while the
  // right runs from 175 to 125.
  c.Turn(ArmL, [](float u) { return Vector3(0, 0, -150.0f - 25.0f * Sin(u, 2)); });
  c.Turn(ArmR, [](float u) { return Vector3(0, 0, 150.0f - 25.0f * Sin(u, 2)); });
  c.Turn(ForearmL, [](float u) { return Vector3(0, 0, -20.0f * Sin(u, 2, 0.2f)); });
  c.Turn(ForearmR, [](float u) { return Vector3(0, 0, -20.0f * Sin(u, 2, 0.2f)); });
  return StandLegs(c).Build();
}

// Arms raised and still, the body swaying: hanging on to something above.
sc::ClipPtr HandsUp() {
  PoseClip c("Person|HandsUp", 2.0f);
  c.Turn(Spine, [](float u) { return Vector3(0, 0, 3.0f * Sin(u)); });
  c.Turn(Head, [](float u) { return Vector3(-20, 8.0f * Sin(u), 0); });
  c.Hold(ArmL, {0, 0, -170}).Hold(ArmR, {0, 0, 170}).Hold(ForearmL, {0, 0, 0}).Hold(ForearmR, {0, 0, 0});
  return StandLegs(c).Build();
}

// Rifle shouldered: both arms forward.
sc::ClipPtr Aim() {
  PoseClip c("Person|Aim", 3.0f);
  c.Turn(Spine, [](float u) { return Vector3(4, -25.0f + 4.0f * Sin(u), 0); });
  // Turns the head back against the twisted spine: -25 plus 20 leaves it about 5 degrees off
  // straight ahead, give or take the 4 degrees of sway.
  c.Hold(Head, {6, 20, 0});
  c.Hold(ArmR, {-70, 0, 20}).Hold(ForearmR, {-30, 0, 0}).Hold(ArmL, {-85, 0, -25}).Hold(ForearmL, {-20, 0, 0});
  return StandLegs(c).Build();
}

sc::ClipPtr Crouch() {
  PoseClip c("Person|Crouch", 3.0f);
  // Lowers the hips to 0.55 and sets them back a little, as the thighs reach forward from them.
  c.Move([](float) { return Vector3(0, 0.55f - kHipHeight, -0.12f); });
  c.Turn(Spine, [](float u) { return Vector3(25.0f + 3.0f * Sin(u), 0, 0); });
  c.Turn(Head, [](float u) { return Vector3(-20, 20.0f * Sin(u), 0); });
  c.Hold(ThighL, {-75, 0, -8}).Hold(ThighR, {-75, 0, 8}).Hold(ShinL, {115, 0, 0}).Hold(ShinR, {115, 0, 0});
  c.Hold(ArmL, {-30, 0, -8}).Hold(ArmR, {-30, 0, 8}).Hold(ForearmL, {-40, 0, 0}).Hold(ForearmR, {-40, 0, 0});
  return c.Build();
}

// A stride on the spot (the person stays where the level put it); `stride` in degrees.
sc::ClipPtr Stride(std::string name, float length, float stride) {
  PoseClip c(std::move(name), length);
  // Scales the bounce with the stride: 25 degrees gives 1 and a 3 cm bob, 45 gives 1.8 and 5.4 cm.
  const float lift = stride / 25.0f;
  c.Move([lift](float u) { return Vector3(0, 0.03f * lift * Sin(u, 2), 0); });
  c.Turn(Spine, [stride](float u) { return Vector3(stride * 0.2f, 0.2f * stride * Sin(u), 0); });
  // Negative turns bring a thigh forward, so the left leg leads in the first half of the clip and
  // the right in the second.
  c.Turn(ThighL, [stride](float u) { return Vector3(-stride * Sin(u), 0, 0); });
  c.Turn(ThighR, [stride](float u) { return Vector3(stride * Sin(u), 0, 0); });
  // The knee bends most when its own thigh is farthest forward. For the left that is u = 0.25,
  // with 35 degrees at a stride of 25; the right shin's shift of 0.75 puts its peak at u = 0.75.
  c.Turn(ShinL, [stride](float u) { return Vector3(1.4f * stride * Bump(u + 0.25f), 0, 0); });
  c.Turn(ShinR, [stride](float u) { return Vector3(1.4f * stride * Bump(u + 0.75f), 0, 0); });
  // Each arm swings against the leg on its side, at 0.8 of the stride.
  c.Turn(ArmL, [stride](float u) { return Vector3(0.8f * stride * Sin(u), 0, -6); });
  c.Turn(ArmR, [stride](float u) { return Vector3(-0.8f * stride * Sin(u), 0, 6); });
  c.Turn(ForearmL, [stride](float) { return Vector3(-1.2f * stride, 0, 0); });
  c.Turn(ForearmR, [stride](float) { return Vector3(-1.2f * stride, 0, 0); });
  return c.Build();
}

// Falling backwards and lying still (not looping).
sc::ClipPtr Death() {
  // Uses the clip builder directly because the fall needs keys at uneven times, with a quick drop
  // and a short settling, which evenly written curves of u would not show as plainly.
  sc::ClipBuilder c("Person|Death", 1.2f);
  const auto& hips = kBones[Hips];
  // The first two keys are relative to standing; the last two are absolute, as the body then lies
  // 12 to 14 cm above the ground.
  c.Position(hips.path, 0.0f, hips.position)
      .Position(hips.path, 0.3f, hips.position + Vector3(0, -0.25f, -0.15f))
      .Position(hips.path, 0.9f, Vector3(0, 0.14f, -0.45f))
      .Position(hips.path, 1.2f, Vector3(0, 0.12f, -0.5f));
  c.Euler(hips.path, 0.0f, {0, 0, 0}).Euler(hips.path, 0.3f, {-20, 0, 0}).Euler(hips.path, 0.9f, {-88, 0, 0})
      .Euler(hips.path, 1.2f, {-90, 0, 0});
  c.Euler(kBones[Head].path, 0.0f, {0, 0, 0}).Euler(kBones[Head].path, 0.9f, {25, 0, 0})
      .Euler(kBones[Head].path, 1.2f, {8, 30, 0});
  for (Bone b : {ArmL, ArmR}) {
    // Mirrors the sideways angles: the left arm ends at -80 degrees and the right at 80.
    const float side = b == ArmL ? -1.0f : 1.0f;
    c.Euler(kBones[b].path, 0.0f, {0, 0, 0}).Euler(kBones[b].path, 0.4f, {-60, 0, 40 * side})
        .Euler(kBones[b].path, 1.2f, {0, 0, 80 * side});
  }
  for (Bone b : {ForearmL, ForearmR}) c.Euler(kBones[b].path, 0.0f, {0, 0, 0}).Euler(kBones[b].path, 1.2f, {-30, 0, 0});
  // The left leg kicks up and mostly straightens again by the end, while the right one folds
  // steadily, so the body does not lie symmetrically.
  c.Euler(kBones[ThighL].path, 0.0f, {0, 0, 0}).Euler(kBones[ThighL].path, 0.6f, {-30, 0, 0})
      .Euler(kBones[ThighL].path, 1.2f, {-10, 0, -10});
  c.Euler(kBones[ShinL].path, 0.0f, {0, 0, 0}).Euler(kBones[ShinL].path, 0.6f, {50, 0, 0})
      .Euler(kBones[ShinL].path, 1.2f, {15, 0, 0});
  c.Euler(kBones[ThighR].path, 0.0f, {0, 0, 0}).Euler(kBones[ThighR].path, 1.2f, {-35, 0, 10});
  c.Euler(kBones[ShinR].path, 0.0f, {0, 0, 0}).Euler(kBones[ShinR].path, 1.2f, {60, 0, 0});
  c.Euler(kBones[Spine].path, 0.0f, {0, 0, 0}).Euler(kBones[Spine].path, 1.2f, {0, 0, 0});
  return c.Build();
}

// Holds a function, not a finished clip, so the table costs nothing to set up and the clips are
// made when the controller is built.
struct StateDef {
  std::string_view name;
  sc::ClipPtr (*build)();
};

sc::ClipPtr Walk() { return Stride("Person|Walk", 1.1f, 25.0f); }
sc::ClipPtr Run() { return Stride("Person|Run", 0.7f, 45.0f); }

// A state named in kFlagStates or as the default has to appear here, since these entries are the
// only states the controller gets.
const std::array<StateDef, 13>& States() {
  static const std::array<StateDef, 13> states{{
      {"Person|Idle", Idle},
      {"Person|Phone", Phone},
      {"Person|Talk", Talk},
      {"Person|Sitting", Seated},
      {"Person|SitOnRoad", SitOnRoad},
      {"Person|Dance", Dance},
      {"Person|Yell", Yell},
      {"Person|HandsUp", HandsUp},
      {"Person|Aim", Aim},
      {"Person|Crouch", Crouch},
      {"Person|Walk", Walk},
      {"Person|Run", Run},
      {"Person|Death", Death},
  }};
  return states;
}

// Every pose flag and the state it plays, in the selector's order.
struct FlagState {
  std::string_view flag, state;
};
// Order is priority, highest first, so moving a row changes which pose wins. Several flags may
// share a state, as Hanging and ClimbingRope do.
constexpr std::array<FlagState, 18> kFlagStates{{
    {"WithGun", "Person|Aim"},
    {"ClimbingRope", "Person|HandsUp"},
    {"Dancing", "Person|Dance"},
    {"Sitting", "Person|Sitting"},
    {"PsycoRun", "Person|Run"},
    {"TalkingOnPhone", "Person|Phone"},
    {"GirlTalking", "Person|Talk"},
    {"TellingSecret", "Person|Talk"},
    {"SittingOnRoad", "Person|SitOnRoad"},
    {"Yelling", "Person|Yell"},
    {"Hanging", "Person|HandsUp"},
    {"Run", "Person|Run"},
    {"Walk", "Person|Walk"},
    {"Dead", "Person|Death"},
    {"Idle", "Person|Idle"},
    {"Crouch", "Person|Crouch"},
    {"Shoot", "Person|Aim"},
    {"SlowRun", "Person|Walk"},
}};

sc::ControllerPtr BuildController() {
  auto c = std::make_shared<sc::AnimatorController>("Person");
  // The flags come from the selector's own list, so each flag named in kFlagStates has to be in
  // that list too.
  for (std::string_view flag : game::CharacterAnimSelector::ParameterNames()) c->AddBool(flag);
  c->AddInt("Animval");
  for (const StateDef& s : States()) c->AddState(s.name, s.build());
  c->SetDefaultState("Person|Idle");

  // This value alone brings on death, whatever the flags say. Every other transition demands a
  // different value, so none can pull a dead person back up.
  c->AddAnyStateTransition("Person|Death").Equals("Animval", kPersonDeathAnimval).Duration(0.1f);
  // The first flag set wins: each transition also needs every earlier flag clear, so two flags
  // never take turns.
  for (size_t i = 0; i < kFlagStates.size(); ++i) {
    auto& t = c->AddAnyStateTransition(kFlagStates[i].state).If(kFlagStates[i].flag).NotEqual("Animval", kPersonDeathAnimval);
    // Sitting, for example, is fourth and needs WithGun, ClimbingRope and Dancing to be clear.
    for (size_t j = 0; j < i; ++j) t.IfNot(kFlagStates[j].flag);
    t.Duration(kFlagStates[i].state == "Person|Death" ? 0.1f : 0.3f);
  }
  // With no flag set none of the transitions above applies, so this one brings the person back to
  // rest.
  auto& rest = c->AddAnyStateTransition("Person|Idle").NotEqual("Animval", kPersonDeathAnimval).Duration(0.3f);
  for (const FlagState& f : kFlagStates) rest.IfNot(f.flag);
  return c;
}

}  // namespace

const sc::ControllerPtr& PersonController() {
  // Built on the first call and kept, so every caller shares the same controller and clips.
  static const sc::ControllerPtr controller = BuildController();
  return controller;
}

}  // namespace content
