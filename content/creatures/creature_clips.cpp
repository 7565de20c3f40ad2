/*
 * Builds keyframed clips for a creature from sine and smoothstep curves, and the animator
 * controller that plays them. A motion function registers bone turns and offsets on a ClipComposer
 * as functions of u, the position in the clip from 0 to 1; Build then samples them at evenly
 * spaced keys on top of the bind pose. The curves run after the motion function has returned, so
 * they capture by value. SetLayer must come before the motion it shapes, because a turn stores the
 * layer current when it is added. Motions on the same bone combine, which lets a state recipe
 * stack several.
 */
#include "content/creatures/creature_clips.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace content {
namespace {

using sc::Vector3;
namespace math = sc::math;

constexpr float kTau = 2.0f * math::kPi;
// Model-space directions: the creature faces +z and its right side is +x, matching leg.side > 0.
const Vector3 kUp{0, 1, 0}, kDown{0, -1, 0}, kFwd{0, 0, 1}, kBack{0, 0, -1}, kRight{1, 0, 0}, kLeft{-1, 0, 0};

// Phase is in cycles, so 0.25 starts the sine at its peak and a negative phase lags. Keep `cycles`
// whole in looping clips, or the last key will not meet the first.
float Sin(float u, float cycles = 1.0f, float phase = 0.0f) { return std::sin(kTau * (cycles * u + phase)); }
float Cos(float u, float cycles = 1.0f, float phase = 0.0f) { return std::cos(kTau * (cycles * u + phase)); }
// Smoothstep: 0 up to e0, 1 from e1 on, with level ends. Smooth(0.05, 0.65, 0.35) has t = 0.5 and
// gives 0.5. The edges must differ, since their difference is the divisor.
float Smooth(float e0, float e1, float x) {
  const float t = math::Clamp01((x - e0) / (e1 - e0));
  return t * t * (3.0f - 2.0f * t);
}

// Holds references to the species and layout, so it must not outlive them.
struct Ctx {
  const SpeciesInfo& s;
  const CreatureLayout& l;
  bool biped, flyer;
  float size;  // hip height (body size for the flyer), for timing and bob
  // Bone count as a divisor, for sharing a total angle over a chain. An empty chain counts as 1,
  // which avoids dividing by zero; the loop over it then adds nothing.
  float n(const std::vector<int>& chain) const { return static_cast<float>(std::max<size_t>(chain.size(), 1)); }
};

// A positive species value wins; otherwise the period grows with the square root of size. Size 1
// gives 0.97 s, and very small creatures stop at 0.6 s.
float WalkPeriod(const Ctx& c) {
  if (c.s.motion.walkPeriod > 0.0f) return c.s.motion.walkPeriod;
  return math::Clamp(0.55f + 0.42f * std::sqrt(c.size), 0.6f, 2.4f);
}
// Falls back to 0.55 of the walk period, so a species' own walkPeriod also sets its run speed.
float RunPeriod(const Ctx& c) { return c.s.motion.runPeriod > 0.0f ? c.s.motion.runPeriod : 0.55f * WalkPeriod(c); }

// Decided by the front legs themselves, not by the stance: one that is neither arm nor wing is
// enough.
bool OnFour(const Ctx& c) {
  for (const LegDef& leg : c.l.legs)
    if (leg.front && leg.style != LegStyle::Arm && leg.style != LegStyle::Wing) return true;
  return false;
}

// Where a leg stands in the gait cycle, as a fraction. The phase is added to u, so a larger one
// runs ahead.
float LegPhase(const Ctx& c, const LegDef& leg, bool run) {
  const bool left = leg.side < 0;
  // Two-legged gait: the hind legs are half a cycle apart, and a front limb opposes the hind leg
  // of its own side.
  if (!OnFour(c)) return leg.front ? (left ? 0.5f : 0.0f) : (left ? 0.0f : 0.5f);
  // Running on four: each pair moves nearly together, 0.12 apart, with the front pair half a cycle
  // from the hind pair.
  if (run) return leg.front ? (left ? 0.5f : 0.62f) : (left ? 0.0f : 0.12f);
  // Walking on four: the phases 0, 0.25, 0.5 and 0.75 space the four steps evenly.
  return leg.front ? (left ? 0.25f : 0.75f) : (left ? 0.0f : 0.5f);
}

bool IsWalkingLeg(const LegDef& leg) { return leg.style != LegStyle::Wing && leg.style != LegStyle::Arm && leg.style != LegStyle::Dangle; }

// Pitches the body nose down by `degrees(u)`, keeping the hind feet where they stand.
void PitchBody(ClipComposer& clip, const Ctx& c, const ClipComposer::Curve& degrees) {
  clip.Toward(c.l.root, kDown, degrees);
  // Pitching the root nose down swings a hanging leg backwards by the same angle, so an equal
  // forward turn of the hind thigh cancels it. Front legs go with the body.
  for (const LegDef& leg : c.l.legs)
    if (!leg.front) clip.Toward(leg.bones[0], kFwd, degrees);
}

// Height of the torso's centre line above the ground when the body rests on its side or belly.
float RestHeight(const Ctx& c, bool onSide) {
  // On its side the body's width stands upright, so halfSize.x counts there and halfSize.y on the
  // belly. Without a torso the result is 0, and callers sink the body by the full hip height.
  const PartChain* torso = c.l.Part(PartKind::Torso);
  if (!torso) return 0.0f;
  const sc::Vector2 half = torso->halfSize(0.5f);
  // The factor 0.9 presses the body slightly into the ground: a half width of 0.5 rests at 0.45.
  return 0.9f * (onSide ? half.x : half.y);
}

// The thigh follows a sine and the lower joints bend while the matching cosine is positive, which
// is when the thigh travels forward. The leg is thus lifted on the way forward and straight on the
// way back.
void Gait(ClipComposer& clip, const Ctx& c, bool run) {
  const float a = c.s.motion.stride * (run ? 1.45f : 1.0f);
  for (const LegDef& leg : c.l.legs) {
    const float p = LegPhase(c, leg, run);
    const int b0 = leg.bones[0], b1 = leg.bones[1], b2 = leg.bones[2];
    // Arms swing at 0.3 of the stride angle and get no knee or foot bend.
    if (leg.style == LegStyle::Arm) {
      clip.Toward(b0, kFwd, [=](float u) { return 0.3f * a * Sin(u, 1, p); });
      continue;
    }
    if (!IsWalkingLeg(leg)) continue;
    // A sprawling leg is raised at the thigh during its forward travel instead of bending at the
    // knee.
    if (leg.style == LegStyle::Sprawl) {
      clip.Toward(b0, kFwd, [=](float u) { return a * Sin(u, 1, p); });
      clip.Toward(b0, kUp, [=](float u) { return 0.6f * a * std::max(0.0f, Cos(u, 1, p)); });
      clip.Toward(b1, kFwd, [=](float u) { return 0.3f * a * Sin(u, 1, p); });
      continue;
    }
    // Knee bend in degrees. With a = 20 a column leg bends 14 and the other styles 26.
    const float k = a * (leg.style == LegStyle::Column ? 0.7f : 1.3f);
    clip.Toward(b0, kFwd, [=](float u) { return a * Sin(u, 1, p); });
    clip.Toward(b1, kFwd, [=](float u) { return -k * std::max(0.0f, Cos(u, 1, p)); });
    // A child bone inherits its parents' turns, so the foot gives back 0.6 of the knee bend and
    // 0.3 of the thigh swing to stay nearer level.
    clip.Toward(b2, kFwd, [=](float u) { return 0.6f * k * std::max(0.0f, Cos(u, 1, p)) - 0.3f * a * Sin(u, 1, p); });
  }
  const float bob = (run ? 0.045f : 0.02f) * c.size;
  // The bracket runs from 0 to 1 twice per cycle, so the body dips below the bind height and does
  // not rise above it. At size 1 a walk is lowest, by 0.02, at u = 0.25 and 0.75.
  clip.Offset(c.l.root, [=](float u) { return Vector3(0, -bob * (0.5f - 0.5f * Cos(u, 2)), 0); });
  // The total is split over the spine, so the sway does not grow with the number of bones.
  const float sway = (run ? 1.0f : 2.0f) / c.n(c.l.spine);
  for (int b : c.l.spine) clip.Toward(b, kRight, [=](float u) { return sway * Sin(u); });
  const float tail = c.s.motion.tailSway * (run ? 0.5f : 1.0f) / c.n(c.l.tail);
  for (size_t i = 0; i < c.l.tail.size(); ++i) {
    // Each further bone trails by 0.07 of a cycle, which sends a wave down the tail.
    const float lag = -0.07f * static_cast<float>(i);
    clip.Toward(c.l.tail[i], kRight, [=](float u) { return tail * Sin(u, 1, lag); });
  }
  // Running lowers the neck by 10 degrees in all and lifts the head by 6 to keep it looking ahead.
  // The head also turns against the neck's bob.
  const float neckLow = (run ? -10.0f : 0.0f) / c.n(c.l.neck), neckBob = 2.0f / c.n(c.l.neck);
  for (int b : c.l.neck) clip.Toward(b, kUp, [=](float u) { return neckLow + neckBob * Sin(u, 2, 0.1f); });
  clip.Toward(c.l.head, kUp, [=](float u) { return (run ? 6.0f : 0.0f) - 1.5f * Sin(u, 2, 0.1f); });
  if (run && c.biped) PitchBody(clip, c, [](float) { return 6.0f; });
}

// The outer wing bones swing less and later, so the beat travels to the tip: amp 40 gives 40, 20
// and 14 degrees at lags of 0, 0.1 and 0.2 cycles.
void Flap(ClipComposer& clip, const Ctx& c, float amp, float cycles) {
  for (const LegDef& leg : c.l.legs) {
    if (leg.style != LegStyle::Wing) continue;
    clip.Toward(leg.bones[0], kUp, [=](float u) { return amp * Sin(u, cycles); });
    clip.Toward(leg.bones[1], kUp, [=](float u) { return 0.5f * amp * Sin(u, cycles, -0.1f); });
    clip.Toward(leg.bones[2], kUp, [=](float u) { return 0.35f * amp * Sin(u, cycles, -0.2f); });
  }
  // The body moves against the wings, sinking while the inner bones are above their bind pose.
  const float bob = 0.002f * amp * c.size;
  clip.Offset(c.l.root, [=](float u) { return Vector3(0, -bob * Sin(u, cycles), 0); });
}

// Total neck bend (and body pitch for bipeds) that brings the mouth to the ground.
struct EatPose {
  float neck = 0.0f, body = 0.0f;
};

// Tries poses on a side-view copy of the neck and head until the mouth is low enough. The bones
// themselves are not touched; EatMotion applies the result.
EatPose SolveEat(const Ctx& c) {
  const auto& bones = c.l.bones;
  std::vector<Vector3> pts;
  for (int b : c.l.neck) pts.push_back(bones[static_cast<size_t>(b)].position);
  const BoneDef& head = bones[static_cast<size_t>(c.l.head)];
  pts.push_back(head.position);
  // The last point stands for the mouth: the end of the head, lowered by 0.3 of its height.
  pts.push_back(head.position + head.direction * head.length - Vector3(0, 0.3f * c.s.head.height, 0));
  const float target = 0.2f * c.s.head.height;
  // Lowers the points after `from` about point `from` by `deg` (side view: z forward, y up).
  const auto lower = [](std::vector<Vector3>& p, size_t from, const Vector3& pivot, float deg) {
    // Positive angles lower what lies ahead of the pivot: at 90 degrees a point 1 in front ends up
    // 1 below.
    const float a = deg * math::kDeg2Rad, cs = std::cos(a), sn = std::sin(a);
    for (size_t i = from; i < p.size(); ++i) {
      const float z = p[i].z - pivot.z, y = p[i].y - pivot.y;
      p[i].z = pivot.z + z * cs + y * sn;
      p[i].y = pivot.y - z * sn + y * cs;
    }
  };
  const size_t m = c.l.neck.size();
  // Applies the turns from the body outwards, so each neck joint pivots where the earlier turns
  // have put it. The pivot is a reference into the same vector, so `from` has to lie past it. With
  // no neck bones the loop is skipped and only body and head turn.
  const auto tipHeight = [&](float neck, float body) {
    std::vector<Vector3> p = pts;
    lower(p, 0, c.l.hip, body);
    for (size_t i = 0; i < m; ++i) lower(p, i + 1, p[i], neck / static_cast<float>(m));
    // The head's own 25 degrees must match the mean head angle in EatMotion, or the solved mouth
    // height no longer fits the clip.
    lower(p, m + 1, p[m], 25.0f);
    return p.back().y;
  };
  // Prefer a moderate neck bend with the body pitched over a neck curled back on itself.
  const float maxBody = c.biped ? 35.0f : 0.0f;
  // Every body pitch is tried with a neck bend up to 70 before bends up to 110 are allowed. At a
  // given pitch the smallest bend that reaches wins.
  for (float neckLimit : {70.0f, 110.0f})
    for (float body = 0.0f; body <= maxBody + 0.1f; body += 5.0f)
      for (float neck = 0.0f; neck <= neckLimit; neck += 2.0f)
        if (tipHeight(neck, body) <= target) return {neck, body};
  // No pose reached the target, so the deepest one is used and the mouth stays above it.
  return {110.0f, maxBody};
}

// Swings on whole cycles, so the pass closes: spine, neck and tail once, the head nod twice. The
// tail runs a quarter cycle ahead of the neck, so the two do not turn in step.
void IdleMotion(ClipComposer& clip, const Ctx& c) {
  for (int b : c.l.spine) clip.Toward(b, kUp, [](float u) { return 0.6f * Sin(u); });
  const float look = 12.0f / c.n(c.l.neck);
  for (int b : c.l.neck) clip.Toward(b, kRight, [=](float u) { return look * Sin(u); });
  clip.Toward(c.l.head, kUp, [](float u) { return 4.0f * Sin(u, 2); });
  const float tail = 8.0f / c.n(c.l.tail);
  for (int b : c.l.tail) clip.Toward(b, kRight, [=](float u) { return tail * Sin(u, 1, 0.25f); });
  if (c.flyer) Flap(clip, c, 8.0f, 2.0f);
}

void WalkMotion(ClipComposer& clip, const Ctx& c, bool run) {
  // A flyer replaces the gait with one wing beat per pass; its pace comes from MotionLength.
  if (c.flyer) {
    Flap(clip, c, run ? 40.0f : 30.0f, 1.0f);
    const float lift = 4.0f / c.n(c.l.neck);
    for (int b : c.l.neck) clip.Toward(b, kUp, [=](float u) { return lift * Sin(u, 1, 0.3f); });
    return;
  }
  Gait(clip, c, run);
}

void EatMotion(ClipComposer& clip, const Ctx& c) {
  // A flyer takes a fixed neck bend, as it has no need to reach the ground.
  const EatPose pose = c.flyer ? EatPose{30.0f, 0.0f} : SolveEat(c);
  const float m = c.n(c.l.neck);
  for (int b : c.l.neck) clip.Toward(b, kUp, [=](float u) { return (-pose.neck + 2.0f * Sin(u, 2)) / m; });
  // Head and jaw chew at the same rate, four times per pass. The jaw runs from 0 to 16 degrees and
  // so does not close beyond its bind pose.
  clip.Toward(c.l.head, kUp, [](float u) { return -25.0f + 4.0f * Sin(u, 4); });
  clip.Toward(c.l.jaw, kDown, [](float u) { return 8.0f + 8.0f * Sin(u, 4); });
  if (pose.body > 0.0f) {
    const float body = pose.body;
    PitchBody(clip, c, [=](float) { return body; });
  }
  if (c.flyer) Flap(clip, c, 5.0f, 2.0f);
}

void AttackMotion(ClipComposer& clip, const Ctx& c) {
  // Windup peaks at u = 0.35 and hands over to the strike, which is full from 0.5 to 0.55 and gone
  // by 0.95. Both are 0 at the ends, so the added motion starts and stops at rest.
  const auto windup = [](float u) { return Smooth(0.0f, 0.35f, u) - Smooth(0.35f, 0.5f, u); };
  const auto strike = [](float u) { return Smooth(0.35f, 0.5f, u) - Smooth(0.55f, 0.95f, u); };
  // The jaw is widest at 0.35 and shut by 0.48, just before the strike is full.
  const auto jawOpen = [](float u) { return 32.0f * Smooth(0.05f, 0.35f, u) * (1.0f - Smooth(0.38f, 0.48f, u)); };
  const float m = c.n(c.l.neck);
  const float reach = 0.08f * c.s.torso.length;
  switch (c.s.motion.attack) {
    case AttackStyle::Bite:
      for (int b : c.l.neck) clip.Toward(b, kUp, [=](float u) { return (18.0f * windup(u) - 22.0f * strike(u)) / m; });
      clip.Toward(c.l.head, kUp, [=](float u) { return 10.0f * windup(u) - 12.0f * strike(u); });
      clip.Toward(c.l.jaw, kDown, jawOpen);
      clip.Offset(c.l.root, [=](float u) { return Vector3(0, 0, reach * strike(u)); });
      if (c.biped) PitchBody(clip, c, [=](float u) { return 8.0f * strike(u); });
      break;
    case AttackStyle::Ram:
      // The neck stays lowered through the whole clip, 20 degrees at both ends and 12 at full
      // windup.
      for (int b : c.l.neck) clip.Toward(b, kUp, [=](float u) { return (-20.0f + 8.0f * windup(u)) / m; });
      clip.Toward(c.l.head, kUp, [=](float u) { return -12.0f + 18.0f * strike(u); });
      // Scaling the shake by the strike lets it begin and end at zero.
      clip.Toward(c.l.head, kRight, [=](float u) { return 8.0f * Sin(u, 2) * strike(u); });
      // Backs off by 0.6 of reach at full windup, then lunges 1.5 times reach forward.
      clip.Offset(c.l.root, [=](float u) { return Vector3(0, 0, 1.5f * reach * (strike(u) - 0.4f * windup(u))); });
      break;
    case AttackStyle::Tail: {
      // One full sweep to both sides without a windup. Spine and neck turn the opposite way as a
      // counterweight.
      const float tail = 55.0f / c.n(c.l.tail), body = 6.0f / c.n(c.l.spine);
      for (size_t i = 0; i < c.l.tail.size(); ++i) {
        const float lag = -0.05f * static_cast<float>(i);
        clip.Toward(c.l.tail[i], kRight, [=](float u) { return tail * Sin(u, 1, lag); });
      }
      for (int b : c.l.spine) clip.Toward(b, kRight, [=](float u) { return -body * Sin(u); });
      for (int b : c.l.neck) clip.Toward(b, kRight, [=](float u) { return -10.0f / m * Sin(u); });
      break;
    }
    case AttackStyle::Swipe:
      // Strikes with the right front limb only. IsWalkingLeg is not asked, so arms take part as
      // well.
      for (const LegDef& leg : c.l.legs)
        if (leg.front && leg.side > 0) {
          clip.Toward(leg.bones[0], kFwd, [=](float u) { return 70.0f * windup(u) + 20.0f * strike(u); });
          clip.Toward(leg.bones[1], kFwd, [=](float u) { return 30.0f * windup(u); });
        }
      clip.Toward(c.l.root, kUp, [=](float u) { return 12.0f * windup(u); });
      clip.Toward(c.l.jaw, kDown, jawOpen);
      for (int b : c.l.neck) clip.Toward(b, kUp, [=](float u) { return 10.0f * windup(u) / m; });
      break;
    case AttackStyle::Peck:
      Flap(clip, c, 25.0f, 2.0f);
      // The neck dips on the positive half of the same sine as the wings, from 15 to 35 degrees,
      // twice per pass. The jaw's phase of 0.1 makes it open a little earlier.
      for (int b : c.l.neck) clip.Toward(b, kUp, [=](float u) { return (-15.0f - 20.0f * std::max(0.0f, Sin(u, 2))) / m; });
      clip.Toward(c.l.jaw, kDown, [](float u) { return 20.0f * std::max(0.0f, Sin(u, 2, 0.1f)); });
      break;
  }
}

// Constant angles hold a recoiled pose and a tremor of three cycles rides on them. The pose is
// thus present from the first key, and easing into it is left to the transition or the layer's
// envelope.
void HurtMotion(ClipComposer& clip, const Ctx& c) {
  const float n = c.n(c.l.spine), m = c.n(c.l.neck), k = c.n(c.l.tail);
  for (int b : c.l.spine) clip.Twist(b, [=](float u) { return 4.0f / n * Sin(u, 3); });
  for (int b : c.l.neck) clip.Toward(b, kUp, [=](float u) { return (16.0f + 6.0f * Sin(u, 3)) / m; });
  clip.Toward(c.l.head, kUp, [](float) { return 12.0f; });
  clip.Toward(c.l.jaw, kDown, [](float u) { return 18.0f + 6.0f * Sin(u, 3); });
  for (int b : c.l.tail) clip.Toward(b, kUp, [=](float u) { return (8.0f + 4.0f * Sin(u, 3)) / k; });
  for (const LegDef& leg : c.l.legs)
    if (IsWalkingLeg(leg)) {
      // The phase depends on the side alone, so front and hind leg of one side shift together,
      // unlike in LegPhase.
      const float p = leg.side < 0 ? 0.0f : 0.5f;
      clip.Toward(leg.bones[0], kFwd, [=](float u) { return 5.0f * Sin(u, 1, p); });
    }
  if (c.flyer) Flap(clip, c, 20.0f, 3.0f);
}

void DieMotion(ClipComposer& clip, const Ctx& c) {
  // Both curves end at 1, so the last key holds the dead pose. Settling starts at 0.5, before the
  // fall ends at 0.65, so neck and tail sag while the body still drops.
  const auto fall = [](float u) { return Smooth(0.05f, 0.65f, u); };
  const auto settle = [](float u) { return Smooth(0.5f, 1.0f, u); };
  const float m = c.n(c.l.neck), k = c.n(c.l.tail);
  clip.Toward(c.l.jaw, kDown, [=](float u) { return 14.0f * fall(u); });
  if (c.flyer) {
    // The flyer rolls, noses down and folds its wings, with no offset: the clip does not lower the
    // body.
    clip.Twist(c.l.root, [=](float u) { return 60.0f * fall(u); });
    clip.Toward(c.l.root, kDown, [=](float u) { return 35.0f * fall(u); });
    for (const LegDef& leg : c.l.legs)
      if (leg.style == LegStyle::Wing)
        for (int i = 0; i < 3; ++i) {
          const float fold = i == 1 ? 70.0f : 50.0f;
          clip.Toward(leg.bones[i], kBack, [=](float u) { return fold * fall(u); });
        }
    for (int b : c.l.neck) clip.Toward(b, kDown, [=](float u) { return 30.0f / m * fall(u); });
    return;
  }
  // Roll onto the side and sink until the flank rests on the ground.
  const float drop = std::max(0.0f, c.l.hip.y - RestHeight(c, true));
  // Roll and drop share one curve, so the flank comes down as the body turns. A hip at 1.0 and a
  // rest height of 0.27 drop it by 0.73; the clamp at 0 keeps a low body from being raised.
  clip.Twist(c.l.root, [=](float u) { return 90.0f * fall(u); });
  clip.Offset(c.l.root, [=](float u) { return Vector3(0, -drop * fall(u), 0); });
  for (const LegDef& leg : c.l.legs) {
    if (!IsWalkingLeg(leg)) continue;
    clip.Toward(leg.bones[0], kFwd, [=](float u) { return 15.0f * fall(u); });
    clip.Toward(leg.bones[1], kFwd, [=](float u) { return -20.0f * fall(u); });
  }
  // The roll turns the body's left side to the ground: neck and tail sag that way.
  const float neckPitch = std::min(std::max(c.s.neck.pitch, 0.0f), 40.0f);
  for (int b : c.l.neck) {
    // kLeft is meant in the bind pose and stored in the bone's own axes, so after the root's roll
    // it points to the ground.
    clip.Toward(b, kLeft, [=](float u) { return 20.0f / m * settle(u); });
    // Takes out half of the neck's upward pitch, counted up to 40: a pitch of 60 lowers it by 20
    // in all, and a neck that points down is left as it is.
    clip.Toward(b, kUp, [=](float u) { return -0.5f * neckPitch / m * fall(u); });
  }
  clip.Toward(c.l.head, kLeft, [=](float u) { return 10.0f * settle(u); });
  for (int b : c.l.tail) clip.Toward(b, kLeft, [=](float u) { return 12.0f / k * settle(u); });
}

// Folds every standing leg into a Z: thigh forward, shin back, foot level again.
void FoldLegs(ClipComposer& clip, const Ctx& c, float degrees) {
  // The three turns sum to zero, which levels the foot: 50 degrees gives 50, -100 and 50. They are
  // constant over the clip, so any easing comes from the layer's gain.
  for (const LegDef& leg : c.l.legs) {
    if (!IsWalkingLeg(leg)) continue;
    clip.Toward(leg.bones[0], kFwd, [=](float) { return degrees; });
    clip.Toward(leg.bones[1], kFwd, [=](float) { return -2.0f * degrees; });
    clip.Toward(leg.bones[2], kFwd, [=](float) { return degrees; });
  }
}

void GrowlMotion(ClipComposer& clip, const Ctx& c) {
  const float m = c.n(c.l.neck);
  for (int b : c.l.neck) clip.Toward(b, kUp, [=](float u) { return (10.0f + 2.0f * Sin(u, 6)) / m; });
  clip.Toward(c.l.head, kUp, [](float u) { return 15.0f + 3.0f * Sin(u, 6); });
  // With the default 25 keys, eight cycles leave three keys per cycle. A much faster tremor would
  // need more keys to show.
  clip.Toward(c.l.jaw, kDown, [](float u) { return 30.0f + 4.0f * Sin(u, 8); });
}

void SniffMotion(ClipComposer& clip, const Ctx& c) {
  const float m = c.n(c.l.neck);
  for (int b : c.l.neck) clip.Toward(b, kDown, [=](float) { return 12.0f / m; });
  // Clipping the sine at 0 makes five separate downward nods, between 10 and 14 degrees.
  clip.Toward(c.l.head, kDown, [](float u) { return 10.0f + 4.0f * std::max(0.0f, Sin(u, 5)); });
}

void LookMotion(ClipComposer& clip, const Ctx& c) {
  const float m = c.n(c.l.neck);
  // Read forward, this turns right and then left. With Warp::FirstHalf u stops at 0.5, which
  // leaves just the turn to the right and back.
  for (int b : c.l.neck) clip.Toward(b, kRight, [=](float u) { return 30.0f / m * Sin(u); });
  clip.Toward(c.l.head, kRight, [](float u) { return 10.0f * Sin(u); });
}

// Amount 1 lowers the body until the belly rests on the ground.
void CrouchMotion(ClipComposer& clip, const Ctx& c) {
  // The layer's gain scales the drop and the leg fold alike, so amount 0.5 halves both. A body
  // already below its rest height is not moved.
  const float drop = std::max(0.0f, c.l.hip.y - RestHeight(c, false));
  clip.Offset(c.l.root, [=](float) { return Vector3(0, -drop, 0); });
  FoldLegs(clip, c, 50.0f);
}

void LieMotion(ClipComposer& clip, const Ctx& c) {
  // Starts from the crouch, so belly height and leg fold are set there for both motions.
  CrouchMotion(clip, c);
  const float m = c.n(c.l.neck), k = c.n(c.l.tail);
  for (int b : c.l.neck) clip.Toward(b, kDown, [=](float u) { return (25.0f + 1.5f * Sin(u)) / m; });
  clip.Toward(c.l.head, kDown, [](float) { return 10.0f; });
  for (int b : c.l.tail) clip.Toward(b, kLeft, [=](float) { return 20.0f / k; });
}

void TuckMotion(ClipComposer& clip, const Ctx& c) {
  // There is no root offset here: the body keeps its height and the feet come up to it.
  FoldLegs(clip, c, 40.0f);
  const float k = c.n(c.l.tail);
  for (int b : c.l.tail) clip.Toward(b, kUp, [=](float u) { return (6.0f + 2.0f * Sin(u)) / k; });
}

// Side steps toward `side` (+1: +x).
void StrafeMotion(ClipComposer& clip, const Ctx& c, float side) {
  const float a = 0.6f * c.s.motion.stride;
  const Vector3 out = kRight * side;
  for (const LegDef& leg : c.l.legs) {
    if (!IsWalkingLeg(leg)) continue;
    // Uses the walking phases, so the steps keep the order of a walk while the thighs swing
    // sideways. The knee bends as the thigh travels toward `out`.
    const float p = LegPhase(c, leg, false);
    clip.Toward(leg.bones[0], out, [=](float u) { return a * Sin(u, 1, p); });
    clip.Toward(leg.bones[1], kFwd, [=](float u) { return -a * std::max(0.0f, Cos(u, 1, p)); });
  }
  const float bob = 0.015f * c.size;
  clip.Offset(c.l.root, [=](float u) { return Vector3(0, -bob * (0.5f - 0.5f * Cos(u, 2)), 0); });
  const float lean = 3.0f / c.n(c.l.spine);
  for (int b : c.l.spine) clip.Toward(b, out, [=](float u) { return lean * Sin(u, 2); });
}

// Adds a motion to what the clip already holds, under the layer set last.
void Compose(ClipComposer& clip, const Ctx& c, Motion motion) {
  switch (motion) {
    case Motion::Idle: IdleMotion(clip, c); break;
    case Motion::Walk: WalkMotion(clip, c, false); break;
    case Motion::Run: WalkMotion(clip, c, true); break;
    case Motion::Eat: EatMotion(clip, c); break;
    case Motion::Attack: AttackMotion(clip, c); break;
    case Motion::Hurt: HurtMotion(clip, c); break;
    case Motion::Die: DieMotion(clip, c); break;
    case Motion::Growl: GrowlMotion(clip, c); break;
    case Motion::Sniff: SniffMotion(clip, c); break;
    case Motion::Look: LookMotion(clip, c); break;
    case Motion::Crouch: CrouchMotion(clip, c); break;
    case Motion::Lie: LieMotion(clip, c); break;
    case Motion::Tuck: TuckMotion(clip, c); break;
    case Motion::StrafeLeft: StrafeMotion(clip, c, -1.0f); break;
    case Motion::StrafeRight: StrafeMotion(clip, c, 1.0f); break;
  }
}

// Seconds of one pass of a motion.
float MotionLength(const Ctx& c, Motion motion) {
  switch (motion) {
    case Motion::Idle: return 4.0f;
    case Motion::Walk: return c.flyer ? 0.8f : WalkPeriod(c);
    case Motion::Run: return c.flyer ? 0.5f : RunPeriod(c);
    case Motion::Eat: return 2.4f;
    // Larger creatures attack more slowly: size 2 takes 1.0 s, and the length stops growing at 1.4
    // s.
    case Motion::Attack: return math::Clamp(0.7f + 0.15f * c.size, 0.7f, 1.4f);
    case Motion::Hurt: return 1.2f;
    case Motion::Die: return 1.8f;
    default: return 1.0f;
  }
}

// Maps clip time to the place in the motion's cycle. An empty curve leaves u as it is;
// FirstHalfBack runs from 0.5 to 0 and SecondHalfBack from 1 to 0.5.
ClipComposer::Curve WarpCurve(Warp warp) {
  switch (warp) {
    case Warp::Forward: return {};
    case Warp::Reverse: return [](float u) { return 1.0f - u; };
    case Warp::FirstHalf: return [](float u) { return 0.5f * u; };
    case Warp::SecondHalf: return [](float u) { return 0.5f + 0.5f * u; };
    case Warp::FirstHalfBack: return [](float u) { return 0.5f - 0.5f * u; };
    case Warp::SecondHalfBack: return [](float u) { return 1.0f - 0.5f * u; };
  }
  return {};
}

ClipComposer::Curve GainCurve(Envelope envelope, float amount) {
  switch (envelope) {
    case Envelope::Hold:
      // An empty curve already means a gain of 1.
      if (amount == 1.0f) return {};
      return [=](float) { return amount; };
    case Envelope::In: return [=](float u) { return amount * Smooth(0.0f, 1.0f, u); };
    case Envelope::Out: return [=](float u) { return amount * (1.0f - Smooth(0.0f, 1.0f, u)); };
    // Zero at the ends and full at the middle of the clip.
    case Envelope::Pulse: return [=](float u) { return amount * std::sin(math::kPi * u); };
  }
  return {};
}

Ctx MakeCtx(const SpeciesInfo& s, const CreatureLayout& l) {
  // The values follow the field order of Ctx. A flyer gets a fixed size of 0.5; for the others the
  // hind leg length counts, but at least 0.2.
  return {s, l, s.stance == Stance::Biped, s.flies(), s.flies() ? 0.5f : std::max(s.hind.length, 0.2f)};
}

}  // namespace

// Keeps a reference to the layout, which must live until Build is done. At least two keys are
// needed, as Build divides by keys_ - 1.
ClipComposer::ClipComposer(const CreatureLayout& layout, std::string name, float length, bool loop, int keys)
    : layout_(layout), name_(std::move(name)), length_(length), loop_(loop), keys_(std::max(keys, 2)) {}

void ClipComposer::Toward(int bone, const Vector3& modelDir, Curve degrees) {
  // A negative index means the bone is absent, so motions can address a jaw or head without
  // checking.
  if (bone < 0) return;
  const BoneDef& b = layout_.bones[static_cast<size_t>(bone)];
  // A positive turn about this axis carries the bone's direction toward modelDir. A bone along +z
  // sent to +y turns about -x.
  const Vector3 axis = glm::cross(b.direction, modelDir);
  // A bone already parallel to modelDir has no defined axis, so the turn is dropped: a neck bone
  // that points straight up ignores kUp.
  if (glm::length(axis) < 1e-3f) return;
  // The inverse bind rotation brings the axis into the bone's own frame, where Build applies it.
  turns_.push_back({bone, {math::Inverse(b.rotation) * math::Normalize(axis), std::move(degrees), layer_}});
}

void ClipComposer::Twist(int bone, Curve degrees) {
  if (bone < 0) return;
  turns_.push_back({bone, {Vector3(0, 1, 0), std::move(degrees), layer_}});
}

void ClipComposer::Offset(int bone, std::function<Vector3(float)> offset) {
  if (bone < 0) return;
  offsets_.push_back({bone, {std::move(offset), layer_}});
}

void ClipComposer::SetLayer(Curve warp, Curve gain) { layer_ = {std::move(warp), std::move(gain)}; }

sc::ClipPtr ClipComposer::Build() {
  auto clip = std::make_shared<sc::AnimationClip>(name_, length_, loop_);
  // Lists each bone once, so that several turns on it end up in a single key per time.
  std::vector<int> turned, moved;
  for (const auto& [bone, t] : turns_)
    if (std::find(turned.begin(), turned.end(), bone) == turned.end()) turned.push_back(bone);
  for (const auto& [bone, o] : offsets_)
    if (std::find(moved.begin(), moved.end(), bone) == moved.end()) moved.push_back(bone);
  for (int k = 0; k < keys_; ++k) {
    // Runs from exactly 0 to 1: 25 keys lie 1/24 apart.
    const float u = static_cast<float>(k) / static_cast<float>(keys_ - 1);
    for (int bone : turned) {
      const BoneDef& b = layout_.bones[static_cast<size_t>(bone)];
      // Turns multiply on the right, about the bone's own axes, in the order they were added, so
      // swapping two calls on one bone can change the pose. The gain scales the angle, not the
      // quaternion.
      sc::Quaternion q = b.localRotation;
      for (const auto& [which, t] : turns_)
        if (which == bone) q = q * math::AngleAxis(t.degrees(t.layer.At(u)) * t.layer.Gain(u), t.axisLocal);
      clip->AddRotationKey(b.path, u * length_, glm::normalize(q));
    }
    for (int bone : moved) {
      const BoneDef& b = layout_.bones[static_cast<size_t>(bone)];
      // Positions are relative to the parent, so the model-space offset is turned back by the
      // parent's bind rotation. If the parent is animated, the offset turns with it.
      const sc::Quaternion parent =
          b.parent < 0 ? math::kIdentity : layout_.bones[static_cast<size_t>(b.parent)].rotation;
      Vector3 offset(0.0f);
      for (const auto& [which, o] : offsets_)
        if (which == bone) offset += o.offset(o.layer.At(u)) * o.layer.Gain(u);
      clip->AddPositionKey(b.path, u * length_, b.localPosition + math::Inverse(parent) * offset);
    }
  }
  return clip;
}

std::vector<sc::ClipPtr> BuildCreatureClips(const SpeciesInfo& s, const CreatureLayout& l) {
  const Ctx c = MakeCtx(s, l);
  std::vector<sc::ClipPtr> clips;
  for (int i = 0; i < kAnimStateCount; ++i) {
    // Relies on the first values of Motion standing in the same order as the species' states.
    const auto motion = static_cast<Motion>(i);
    // Death alone does not loop, so its last pose remains.
    ClipComposer clip(l, s.states[static_cast<size_t>(i)], MotionLength(c, motion), motion != Motion::Die);
    Compose(clip, c, motion);
    clips.push_back(clip.Build());
  }
  return clips;
}

sc::ClipPtr BuildStateClip(const SpeciesInfo& s, const CreatureLayout& l, const StateClip& recipe) {
  const Ctx c = MakeCtx(s, l);
  // A recipe without layers takes the length of idle but gets no keys.
  const Motion first = recipe.layers.empty() ? Motion::Idle : recipe.layers.front().motion;
  const float length = recipe.length > 0.0f ? recipe.length : MotionLength(c, first);
  ClipComposer clip(l, recipe.name, length, recipe.loop);
  for (const MotionLayer& layer : recipe.layers) {
    // Must precede Compose, which stamps this layer on what it adds.
    clip.SetLayer(WarpCurve(layer.warp), GainCurve(layer.envelope, layer.amount));
    Compose(clip, c, layer.motion);
  }
  return clip.Build();
}

void AddCreatureParameters(sc::AnimatorController& c) {
  c.AddInt("AnimCount", kAnimCountUndriven);
  c.AddInt("State");
  c.AddInt("Idle");
  c.AddBool("Attack");
  c.AddBool("Onground");
}

void AddAnimCountTransitions(sc::AnimatorController& c, const StateNames& states) {
  // State 6, death, blends in slightly faster than the others.
  for (int i = 0; i < kAnimStateCount; ++i)
    c.AddAnyStateTransition(states[static_cast<size_t>(i)]).Equals("AnimCount", i).Duration(i == 6 ? 0.2f : 0.25f);
}

sc::ControllerPtr BuildCreatureController(const SpeciesInfo& s, const CreatureLayout& l) {
  auto c = std::make_shared<sc::AnimatorController>(s.name);
  AddCreatureParameters(*c);
  const std::vector<sc::ClipPtr> clips = BuildCreatureClips(s, l);
  for (size_t i = 0; i < clips.size(); ++i) c->AddState(s.states[i], clips[i]);
  AddAnimCountTransitions(*c, s.states);
  // Driven by a viewer while no behaviour writes AnimCount.
  const auto& st = s.states;
  // The transitions below also require AnimCount to be undriven, so once a behaviour writes 0 to 6
  // they stop competing with the ones above.
  constexpr int kFree = kAnimCountUndriven;
  c->AddAnyStateTransition(st[1]).Equals("AnimCount", kFree).Equals("State", 1);
  // Bounds at half steps select the whole numbers 2, 3 and 4.
  c->AddAnyStateTransition(st[2]).Equals("AnimCount", kFree).Greater("State", 1.5f).Less("State", 4.5f);
  c->AddAnyStateTransition(st[4]).Equals("AnimCount", kFree).If("Attack");
  // Without the Attack condition, State 0 during an attack would match both this and the attack
  // transition.
  c->AddAnyStateTransition(st[0]).Equals("AnimCount", kFree).Equals("State", 0).IfNot("Attack");
  return c;
}

}  // namespace content
