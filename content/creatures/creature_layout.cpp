/*
 * Turns a species' proportions into a posed skeleton and a set of body parts. Joints are placed
 * first, the builder converts them into bones with model-space and parent-relative transforms, and
 * each part then stores its joints, bones, a centre path and a cross-section profile. Path and
 * profile share one parameter, the fraction of arc length from 0 to 1, which lets FrameAt return
 * position, axes, size and carrying bone for any point. Parents must be added before children, so
 * the order runs root, pelvis, spine, neck, head, jaw, tail, limbs.
 */
#include "content/creatures/creature_layout.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace content {
namespace {

using sc::Vector2;
using sc::Vector3;
namespace math = sc::math;

const Vector3 kUp{0, 1, 0};
const Vector3 kFwd{0, 0, 1};

// A direction in the side (YZ) plane, `pitch` degrees above forward (negative: below).
Vector3 Pitched(float pitch, float sign = 1.0f) {
  const float a = pitch * math::kDeg2Rad;
  return {0.0f, std::sin(a), sign * std::cos(a)};
}

// Starts at a heading toward b and arrives at c coming from b; b itself is generally not on the
// curve.
Vector3 Bezier(const Vector3& a, const Vector3& b, const Vector3& c, float t) {
  const float s = 1.0f - t;
  return a * (s * s) + b * (2.0f * s * t) + c * (t * t);
}

// Radius profile interpolated between values given at each path point (by arc length).
std::function<Vector2(float)> RoundProfile(const std::vector<Vector3>& path, std::vector<float> radii) {
  // Holds the arc fraction of each path point, so radii needs one value per point. Segments of
  // length 1 and 3 give 0, 0.25 and 1; u = 0.625 then lies halfway between the second and third
  // radius.
  std::vector<float> at{0.0f};
  float total = 0.0f;
  for (size_t i = 1; i < path.size(); ++i) at.push_back(total += glm::length(path[i] - path[i - 1]));
  for (float& a : at) a = total > 0 ? a / total : 0.0f;
  // Captures copies, because the profile is stored in the part and outlives both arguments. The
  // last segment also takes any u beyond 1 and clamps it to the final radius.
  return [at, radii](float u) {
    for (size_t i = 1; i < at.size(); ++i)
      if (u <= at[i] || i + 1 == at.size()) {
        const float span = at[i] - at[i - 1];
        const float t = span > 0 ? math::Clamp01((u - at[i - 1]) / span) : 0.0f;
        const float r = math::Lerp(radii[i - 1], radii[i], t);
        return Vector2(r, r);
      }
    return Vector2(radii.back());
  };
}

class Builder {
 public:
  explicit Builder(CreatureLayout& layout) : l_(layout) {}

  // Appends one bone and returns its index. The parent must already be in the list, since its
  // path, position and rotation are read here.
  int Add(std::string name, int parent, const Vector3& position, const Vector3& direction, float length,
          const Vector3& upHint) {
    BoneDef b;
    b.name = std::move(name);
    b.parent = parent;
    b.position = position;
    b.direction = math::Normalize(direction);
    b.rotation = BoneFrame(b.direction, upHint);
    b.length = length;
    if (parent < 0) {
      b.path = l_.armature + "/" + b.name;
      b.localPosition = position;
      b.localRotation = b.rotation;
    } else {
      // This reference is finished with before the push_back below, which may move the bones in
      // memory.
      const BoneDef& p = l_.bones[static_cast<size_t>(parent)];
      b.path = p.path + "/" + b.name;
      const sc::Quaternion inv = math::Inverse(p.rotation);
      // Undoes the parent's placement: the offset is turned into the parent's axes, so playing the
      // local transforms down the hierarchy rebuilds the model-space pose.
      b.localPosition = inv * (position - p.position);
      b.localRotation = glm::normalize(inv * b.rotation);
    }
    l_.bones.push_back(std::move(b));
    return static_cast<int>(l_.bones.size()) - 1;
  }

  // A chain of bones along joints[0..n]; returns the bone indices.
  std::vector<int> Chain(const std::string& stem, int parent, const std::vector<Vector3>& joints,
                         const Vector3& upHint, const std::vector<std::string>* names = nullptr) {
    std::vector<int> out;
    for (size_t i = 0; i + 1 < joints.size(); ++i) {
      const Vector3 d = joints[i + 1] - joints[i];
      const std::string name = names ? (*names)[i] : stem + std::to_string(i);
      // Reusing parent makes each bone the child of the previous one. N + 1 joints give N bones,
      // and fewer than two joints give an empty list, which callers that take back() cannot
      // accept.
      parent = Add(name, parent, joints[i], d, glm::length(d), upHint);
      out.push_back(parent);
    }
    return out;
  }

 private:
  CreatureLayout& l_;
};

struct LegJoints {
  Vector3 top, knee, ankle, toe;
};

// Joint offsets are fractions of the limb length from the top joint, with x mirrored by side. A
// standing toe is put at height 0 whatever the length. For a Theropod leg of length 2 with its top
// at (0.3, 2, -1), the knee is at (0.3, 1.16, -0.68) and the toe at (0.3, 0, -0.6).
LegJoints PlaceLeg(LegStyle style, const Vector3& t, float len, float side) {
  const auto at = [&](float x, float y, float z) { return t + Vector3(side * x * len, y * len, z * len); };
  const auto ground = [&](float x, float z) { return Vector3(t.x + side * x * len, 0.0f, t.z + z * len); };
  switch (style) {
    case LegStyle::Theropod: return {t, at(0, -0.42f, 0.16f), at(0, -0.82f, -0.08f), ground(0, 0.2f)};
    case LegStyle::Mammal: return {t, at(0, -0.38f, 0.1f), at(0, -0.72f, -0.12f), ground(0, -0.05f)};
    case LegStyle::MammalFront: return {t, at(0, -0.4f, -0.04f), at(0, -0.8f, 0.0f), ground(0, 0.04f)};
    case LegStyle::Column: return {t, at(0, -0.5f, 0.02f), at(0, -0.88f, 0.0f), ground(0, 0.06f)};
    case LegStyle::Knuckle: return {t, at(0, -0.42f, -0.08f), at(0, -0.86f, 0.02f), ground(0, 0.08f)};
    case LegStyle::Sprawl: return {t, at(0.5f, 0.05f, 0.04f), at(0.6f, -0.8f, 0.06f), ground(0.65f, 0.25f)};
    case LegStyle::Arm: return {t, at(0.05f, -0.45f, -0.12f), at(0.06f, -0.8f, 0.12f), at(0.06f, -0.95f, 0.3f)};
    case LegStyle::Wing: return {t, at(0.2f, 0.03f, -0.05f), at(0.42f, 0.04f, 0.04f), at(1.0f, 0.0f, -0.3f)};
    case LegStyle::Dangle: return {t, at(0, -0.25f, -0.4f), at(0, -0.35f, -0.8f), at(0, -0.38f, -1.0f)};
  }
  // Reached only by a value outside the enum; all joints then coincide and the bones have no
  // length.
  return {t, t, t, t};
}

// Radii at top, knee, ankle and toe, relative to the limb's thickness. The default case serves
// Mammal, MammalFront and Dangle.
std::vector<float> DefaultLegRadii(LegStyle style) {
  switch (style) {
    case LegStyle::Theropod: return {1.0f, 0.62f, 0.34f, 0.38f};
    case LegStyle::Column: return {1.0f, 0.85f, 0.78f, 0.9f};
    case LegStyle::Sprawl: return {1.0f, 0.8f, 0.6f, 0.55f};
    case LegStyle::Arm: return {1.0f, 0.75f, 0.55f, 0.4f};
    case LegStyle::Wing: return {1.0f, 0.7f, 0.5f, 0.2f};
    case LegStyle::Knuckle: return {1.0f, 0.85f, 0.7f, 0.75f};
    default: return {1.0f, 0.7f, 0.45f, 0.42f};
  }
}

void AddLeg(CreatureLayout& l, Builder& b, const LegPlan& plan, bool front, int side, const Vector3& top,
            int parent) {
  // A plan's own radii replace the defaults completely, so they must supply all four values; r[3]
  // is read below.
  std::vector<float> r = plan.radii.empty() ? DefaultLegRadii(plan.style) : plan.radii;
  for (float& v : r) v *= plan.thickness;
  LegJoints j = PlaceLeg(plan.style, top, plan.length, static_cast<float>(side));
  // A standing foot rests its underside, not its centre line, on the ground.
  const bool stands = plan.style != LegStyle::Arm && plan.style != LegStyle::Wing && plan.style != LegStyle::Dangle;
  // Has to happen before the bones are built, so that bone, path and skin agree. A Theropod
  // thickness of 0.2 gives a toe height of 0.38 * 0.2 = 0.076.
  if (stands) j.toe.y = r[3];
  const std::string sideName = side < 0 ? "left " : "right ";
  std::vector<std::string> names;
  if (plan.style == LegStyle::Wing)
    names = {sideName + "wing0", sideName + "wing1", sideName + "wing2"};
  else if (front)
    names = {sideName + "arm0", sideName + "arm1", sideName + "hand"};
  else
    names = {sideName + "leg0", sideName + "leg1", sideName + "foot"};
  // Legs run mostly up and down, so an up hint would be nearly parallel to them and leave the
  // twist undefined. Wings run sideways and need local Z to face up from the membrane.
  const Vector3 hint = plan.style == LegStyle::Wing ? kUp : kFwd;
  const std::vector<int> bones = b.Chain("", parent, {j.top, j.knee, j.ankle, j.toe}, hint, &names);

  PartChain part;
  part.kind = front ? PartKind::FrontLeg : PartKind::HindLeg;
  part.side = side;
  part.joints = {j.top, j.knee, j.ankle, j.toe};
  part.bones = bones;
  part.upHint = hint;
  // Start inside the body so the leg joins it without a gap.
  const Vector3 inside = plan.style == LegStyle::Wing ? j.top - Vector3(side * plan.thickness, 0, 0)
                                                      : j.top + Vector3(0, plan.thickness * 0.8f, 0);
  // Five path points against four joints: the extra one only shapes the skin and has no bone.
  part.path = {inside, j.top, j.knee, j.ankle, j.toe};
  // Matches the extra path point, keeping radii and path the same length. It must come after r[3]
  // was used for the toe, because it shifts the indices.
  r.insert(r.begin(), r.front() * 0.85f);
  part.halfSize = RoundProfile(part.path, r);
  l.parts.push_back(std::move(part));

  LegDef leg;
  // Four joints always yield three bones, which is what the leg's array is filled with.
  std::copy(bones.begin(), bones.end(), leg.bones);
  leg.side = side;
  leg.front = front;
  leg.style = plan.style;
  // An index rather than a pointer, since later parts can reallocate the list. It is valid only
  // after the push_back above.
  leg.part = static_cast<int>(l.parts.size()) - 1;
  l.legs.push_back(leg);
}

}  // namespace

// Local Y follows the direction and local Z is the part of the hint perpendicular to it. If the
// two are parallel, another axis stands in: direction up with hint up falls back to forward and
// gives the identity rotation. The last resort is the X axis.
sc::Quaternion BoneFrame(const Vector3& direction, const Vector3& upHint) {
  const Vector3 y = math::Normalize(direction);
  Vector3 z = upHint - y * glm::dot(upHint, y);
  if (glm::length(z) < 1e-3f) {
    const Vector3 alt = std::fabs(glm::dot(upHint, kFwd)) > 0.9f ? kUp : kFwd;
    z = alt - y * glm::dot(alt, y);
    if (glm::length(z) < 1e-3f) z = Vector3(1, 0, 0) - y * y.x;
  }
  z = math::Normalize(z);
  const Vector3 x = glm::cross(y, z);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float PathLength(const std::vector<Vector3>& path) {
  float total = 0.0f;
  for (size_t i = 1; i < path.size(); ++i) total += glm::length(path[i] - path[i - 1]);
  return total;
}

// Walks the segments until the clamped target distance is reached. The last segment is accepted
// unconditionally, so rounding in the sum cannot run past the end.
Vector3 PointAlong(const std::vector<Vector3>& path, float u, Vector3* tangent) {
  if (path.size() < 2) {
    if (tangent) *tangent = kFwd;
    return path.empty() ? Vector3(0.0f) : path[0];
  }
  const float target = math::Clamp01(u) * PathLength(path);
  float walked = 0.0f;
  for (size_t i = 1; i < path.size(); ++i) {
    const float seg = glm::length(path[i] - path[i - 1]);
    if (walked + seg >= target || i + 1 == path.size()) {
      const float t = seg > 0 ? math::Clamp01((target - walked) / seg) : 0.0f;
      if (tangent) {
        // Blend toward the neighbouring segment near a joint, so rings turn smoothly.
        Vector3 d = math::Normalize(path[i] - path[i - 1]);
        // The blend reaches one half exactly at the joint from both sides, so the tangent is
        // continuous there: t = 0.7 gives 0, 0.85 gives 0.25 and 1 gives 0.5.
        if (t > 0.7f && i + 1 < path.size())
          d = math::Normalize(math::Lerp(d, math::Normalize(path[i + 1] - path[i]), (t - 0.7f) / 0.6f));
        else if (t < 0.3f && i > 1)
          d = math::Normalize(math::Lerp(d, math::Normalize(path[i - 1] - path[i - 2]), (0.3f - t) / 0.6f));
        *tangent = d;
      }
      return path[i - 1] + (path[i] - path[i - 1]) * t;
    }
    walked += seg;
  }
  return path.back();
}

// Side 0 matches either side and returns the first part added, which for limbs is the left one.
// The pointer refers into parts and becomes invalid when that list grows.
const PartChain* CreatureLayout::Part(PartKind kind, int side) const {
  for (const PartChain& p : parts)
    if (p.kind == kind && (side == 0 || p.side == side)) return &p;
  return nullptr;
}

int CreatureLayout::FindBone(const std::string& name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

PartFrame CreatureLayout::FrameAt(const PartChain& part, float u) const {
  PartFrame f;
  Vector3 tangent;
  f.position = PointAlong(part.path, u, &tangent);
  f.forward = tangent;
  // Removes the component along the tangent so the axes are perpendicular. Where the path runs
  // parallel to the hint nothing is left, and a direction square to the X axis is used instead.
  Vector3 up = part.upHint - tangent * glm::dot(part.upHint, tangent);
  if (glm::length(up) < 1e-3f) up = glm::cross(tangent, Vector3(1, 0, 0));
  f.up = math::Normalize(up);
  f.right = glm::cross(f.up, f.forward);
  f.halfSize = part.halfSize ? part.halfSize(u) : Vector2(0.0f);
  // The bone carrying this point: the skinning segment nearest to it.
  float best = math::kInfinity;
  for (size_t s = 0; s + 1 < part.joints.size() && s < part.bones.size(); ++s) {
    const Vector3 a = part.joints[s], ab = part.joints[s + 1] - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? math::Clamp01(glm::dot(f.position - a, ab) / len2) : 0.0f;
    const float d = glm::length(f.position - (a + ab * t));
    // The small margin keeps a point lying on a shared joint with the earlier bone, so rounding
    // cannot make the choice flicker.
    if (d < best - 1e-6f) {
      best = d;
      f.bone = part.bones[s];
    }
  }
  if (part.bones.size() == 1) f.bone = part.bones[0];
  return f;
}

CreatureLayout LayOut(const SpeciesInfo& s) {
  CreatureLayout l;
  l.armature = s.armature;
  Builder b(l);

  const bool flyer = s.flies();
  const TorsoPlan& t = s.torso;
  // A flyer's hip sits at height 0, so its model is centred on the body; others stand with the
  // ground at 0.
  const float hipY = flyer ? 0.0f : s.hind.length;
  float shoulderY = hipY + t.rise;
  // Four-legged stances take the shoulder height from the front leg, so that those feet reach the
  // ground too, and rise is ignored. With a hind length of 1.2, a rise of 0.1 and a front length
  // of 1, the shoulder is at 1 instead of 1.3.
  if (!flyer && s.stance != Stance::Biped && s.front.present) shoulderY = s.front.length;
  // Raises the spine only. Standing legs start from hipY and shoulderY, so their length to the
  // ground is unaffected; arms and wings follow the lifted shoulder.
  const float lift = t.lift * t.height;
  l.hip = {0.0f, hipY + lift, -0.5f * t.length};
  l.shoulder = {0.0f, shoulderY + lift, 0.5f * t.length};
  const Vector3 spineDir = math::Normalize(l.shoulder - l.hip);

  // Tail joints first: the pelvis points along the tail.
  const Vector3 tail0 = l.hip + Vector3(0, 0.05f * t.height, 0) - spineDir * (0.05f * t.length);
  std::vector<Vector3> tailJoints{tail0};
  std::vector<Vector3> tailDirs;
  for (int i = 0; i < s.tail.bones; ++i) {
    // Each bone adds an equal share of the curl to the droop: droop 10, curl 20 and four bones
    // give 10, 15, 20 and 25 degrees below level. A negative curl lifts the tail instead.
    const float pitch = -(s.tail.droop + s.tail.curl * static_cast<float>(i) / static_cast<float>(s.tail.bones));
    tailDirs.push_back(Pitched(pitch, -1.0f));
    tailJoints.push_back(tailJoints.back() + tailDirs.back() * (s.tail.length / static_cast<float>(s.tail.bones)));
  }

  l.root = b.Add("root", -1, l.hip, spineDir, 0.0f, kUp);
  // Shares the root's position but carries the tail and hind legs, while the spine hangs from the
  // root. Turning the pelvis therefore leaves the upper body alone. It needs at least one tail
  // bone for its direction.
  l.pelvis = b.Add("pelvis", l.root, l.hip, tailDirs[0], 0.0f, kUp);

  // Spine: hip to shoulder.
  std::vector<Vector3> spineJoints;
  for (int i = 0; i <= s.spineBones; ++i)
    spineJoints.push_back(math::Lerp(l.hip, l.shoulder, static_cast<float>(i) / static_cast<float>(s.spineBones)));
  l.spine = b.Chain("spine", l.root, spineJoints, kUp);
  // The last spine bone carries the neck and front limbs, so at least one spine bone is required.
  const int chest = l.spine.back();
  {
    PartChain torso;
    torso.kind = PartKind::Torso;
    // Extends past the hip and shoulder joints to form the rump and chest, so path fractions do
    // not line up with joint fractions.
    torso.path = {l.hip - spineDir * (t.rump * t.length), l.shoulder + spineDir * (t.chest * t.length)};
    torso.joints = spineJoints;
    torso.bones = l.spine;
    const Vector2 base(0.5f * t.width, 0.5f * t.height);
    const float hipScale = t.hipScale, chestScale = t.chestScale, round = t.round;
    torso.halfSize = [base, hipScale, chestScale, round](float u) {
      // The sine is kept off zero at the ends, so they close to a small ring rather than a point.
      // With round = 1 the ends shrink to about 0.125 of full size; round = 0.5 gives about 0.35,
      // a blunter body.
      const float ends = std::pow(std::sin(math::kPi * (0.04f + 0.92f * math::Clamp01(u))), round);
      return base * (math::Lerp(hipScale, chestScale, u) * ends);
    };
    l.parts.push_back(std::move(torso));
  }

  // Neck: a curve from the top front of the chest, rising from basePitch to pitch.
  const NeckPlan& n = s.neck;
  const Vector3 neckBase = l.shoulder + spineDir * (0.4f * t.chest * t.length) + Vector3(0, 0.2f * t.height * t.chestScale, 0);
  const Vector3 d0 = Pitched(n.basePitch), d1 = Pitched(n.pitch);
  // Half the length goes out at each pitch, with c1 as the bend. For length 1 and pitches 0 and
  // 90, the head joint is 0.5 forward and 0.5 up. The curve cuts the corner, so it is shorter than
  // the length unless both pitches agree.
  const Vector3 c1 = neckBase + d0 * (0.5f * n.length);
  const Vector3 headJoint = c1 + d1 * (0.5f * n.length);
  std::vector<Vector3> neckJoints;
  for (int i = 0; i <= n.bones; ++i)
    neckJoints.push_back(Bezier(neckBase, c1, headJoint, static_cast<float>(i) / static_cast<float>(n.bones)));
  l.neck = b.Chain("neck", chest, neckJoints, kUp);
  {
    PartChain neck;
    neck.kind = PartKind::Neck;
    neck.joints = neckJoints;
    neck.bones = l.neck;
    neck.path = neckJoints;
    // Begins inside the chest so the neck joins without a gap; the radii below are counted over
    // this longer path.
    neck.path.insert(neck.path.begin(), neckBase - d0 * (0.8f * n.radius));
    std::vector<float> radii;
    for (size_t i = 0; i < neck.path.size(); ++i)
      radii.push_back(math::Lerp(n.radius, n.endRadius, static_cast<float>(i) / static_cast<float>(neck.path.size() - 1)));
    neck.halfSize = RoundProfile(neck.path, radii);
    l.parts.push_back(std::move(neck));
  }

  // Head and jaw.
  const HeadPlan& h = s.head;
  const Vector3 headDir = Pitched(h.pitch);
  const Vector3 headUp = math::Normalize(glm::cross(headDir, Vector3(1, 0, 0)));
  // Sits on the last neck joint and is its last bone's child, so the neck needs at least one bone.
  l.head = b.Add("head", l.neck.back(), headJoint, headDir, h.length, kUp);
  {
    PartChain head;
    head.kind = PartKind::Head;
    head.path = {headJoint + headUp * (0.1f * h.height), headJoint + headDir * h.length + headUp * (0.04f * h.height)};
    head.joints = {headJoint, headJoint + headDir * h.length};
    head.bones = {l.head};
    const Vector2 base(0.5f * h.width, 0.5f * h.height);
    const float snout = h.snout;
    // Widens from 0.72 at the back to full size at a quarter of the length, then tapers to the
    // snout: snout 0.5 at u = 0.625 gives 0.75.
    head.halfSize = [base, snout](float u) {
      const float p = u < 0.25f ? 0.72f + 0.28f * (u / 0.25f) : math::Lerp(1.0f, snout, (u - 0.25f) / 0.75f);
      return base * p;
    };
    l.parts.push_back(std::move(head));
  }
  // Tilts the jaw about 5 degrees below the head, leaving the mouth slightly parted.
  const Vector3 jawDir = math::Normalize(headDir - headUp * 0.09f);
  const Vector3 jawJoint = headJoint - headUp * (0.28f * h.height) + headDir * (0.1f * h.length);
  const float jawLength = 0.85f * h.length;
  // The bone is added even when the jaw size is 0, so the index is valid for every species; only
  // the part depends on the size.
  l.jaw = b.Add("jaw", l.head, jawJoint, jawDir, jawLength, kUp);
  if (h.jaw > 0.0f) {
    PartChain jaw;
    jaw.kind = PartKind::Jaw;
    jaw.path = {jawJoint, jawJoint + jawDir * jawLength};
    jaw.joints = jaw.path;
    jaw.bones = {l.jaw};
    const Vector2 base(0.42f * h.width * h.jaw, 0.2f * h.height * h.jaw);
    const float snout = std::max(0.35f, h.snout);
    jaw.halfSize = [base, snout](float u) {
      return base * (u < 0.2f ? 0.8f + u : math::Lerp(1.0f, snout, (u - 0.2f) / 0.8f));
    };
    l.parts.push_back(std::move(jaw));
  }

  // Tail.
  l.tail = b.Chain("tail", l.pelvis, tailJoints, kUp);
  {
    PartChain tail;
    tail.kind = PartKind::Tail;
    tail.joints = tailJoints;
    tail.bones = l.tail;
    tail.path = tailJoints;
    tail.path.insert(tail.path.begin(), tail0 - tailDirs[0] * (0.6f * s.tail.radius));
    const float r0 = s.tail.radius, r1 = s.tail.tipRadius;
    // The exponent thins the tail slightly faster near its base than a straight taper: radii 0.2
    // and 0.02 give about 0.104 halfway instead of 0.11.
    tail.halfSize = [r0, r1](float u) { return Vector2(math::Lerp(r0, r1, std::pow(u, 0.9f))); };
    l.parts.push_back(std::move(tail));
  }

  // Legs, arms and wings: left first.
  for (int side : {-1, 1}) {
    if (s.hind.present) {
      const Vector3 top(side * s.hind.spread, hipY, l.hip.z);
      AddLeg(l, b, s.hind, false, side, top, l.pelvis);
    }
  }
  // A separate loop, so both hind legs come before the front limbs in the part and leg lists.
  for (int side : {-1, 1}) {
    if (!s.front.present) continue;
    Vector3 top(side * s.front.spread, shoulderY, l.shoulder.z);
    // Arms hang below the shoulder joint and wings attach above it; standing front legs keep the
    // unlifted height set above.
    if (s.front.style == LegStyle::Arm)
      top = l.shoulder + Vector3(side * s.front.spread, -0.22f * t.height * t.chestScale, 0.04f * t.length);
    else if (s.front.style == LegStyle::Wing)
      top = l.shoulder + Vector3(side * s.front.spread, 0.15f * t.height, 0.0f);
    AddLeg(l, b, s.front, true, side, top, chest);
  }
  return l;
}

}  // namespace content
