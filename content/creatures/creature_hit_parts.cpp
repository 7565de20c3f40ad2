/*
 * Fills a blueprint with collider boxes and capsules, organ meshes and weak points, all measured
 * from its skeleton layout. A short-lived planner covers the torso, neck, tail, limbs and head
 * with colliders, then places organs and weak points inside or on those same parts. Sizes come
 * from the parts' cross-section profiles and the species' proportions, and each result records the
 * bone that carries it. The layout must be complete beforehand: it is only read here, while the
 * results are appended to the blueprint's lists.
 */
#include "content/creatures/creature_hit_parts.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "content/creatures/loft.h"
#include "engine/render/mesh_builders.h"

namespace content {
namespace {

using sc::Color;
using sc::Vector2;
using sc::Vector3;
namespace math = sc::math;

constexpr Color kBrainColor{1.0f, 0.55f, 0.72f, 1.0f};
constexpr Color kHeartColor{0.86f, 0.08f, 0.1f, 1.0f};
constexpr Color kLungsColor{0.98f, 0.52f, 0.45f, 1.0f};
constexpr Color kWeakPointColor{0.85f, 0.32f, 0.02f, 1.0f};

// Fraction of the arc length of the path point nearest to p.
float UAt(const PartChain& part, const Vector3& p) {
  // Projects p onto each segment and keeps the walked distance of the closest hit. With segments
  // of length 1 and 3 and p beside the middle of the second, the result is (1 + 1.5) / 4 = 0.625.
  // A path without length gives 0.
  float best = math::kInfinity, bestAt = 0.0f, walked = 0.0f;
  for (size_t i = 1; i < part.path.size(); ++i) {
    const Vector3 a = part.path[i - 1], ab = part.path[i] - a;
    const float len = glm::length(ab);
    const float t = len > 0 ? math::Clamp01(glm::dot(p - a, ab) / (len * len)) : 0.0f;
    const float d = glm::length(p - (a + ab * t));
    if (d < best) {
      best = d;
      bestAt = walked + t * len;
    }
    walked += len;
  }
  return walked > 0 ? bestAt / walked : 0.0f;
}

// The axes become the matrix columns, so they must be orthonormal and right-handed; FrameAt
// ensures this by taking right as up cross forward.
sc::Quaternion FrameRotation(const PartFrame& f) {
  return glm::normalize(glm::quat_cast(glm::mat3(f.right, f.up, f.forward)));
}

// Takes the mesh by value so callers can move it in; one colour is set over the whole mesh,
// including pieces appended earlier.
sc::MeshPtr Colored(sc::Mesh m, const Color& c) {
  sc::meshes::SetColor(m, c);
  return sc::meshes::Share(std::move(m));
}

sc::Mesh Ellipsoid(const Vector3& center, const Vector3& half, int segments = 10) {
  return Blob(center, Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1), half, segments, nullptr);
}

class Planner {
 public:
  Planner(const SpeciesInfo& s, CreatureBlueprint& bp) : s_(s), bp_(bp), l_(bp.layout) {}

  void Run() {
    Torso();
    if (const PartChain* neck = l_.Part(PartKind::Neck)) Capsules(*neck, "Col_Neck", 0.0f);
    if (const PartChain* tail = l_.Part(PartKind::Tail)) Capsules(*tail, "Col_Tail", 0.015f);
    for (const LegDef& leg : l_.legs) {
      const PartChain& part = l_.parts[static_cast<size_t>(leg.part)];
      Capsules(part, part.kind == PartKind::HindLeg ? "Col_Hind" : "Col_Front", 0.01f);
      // A wing gets this in addition to its capsules: they cover the arm bones, the boxes cover
      // the skin behind them.
      if (leg.style == LegStyle::Wing) WingSurface(leg);
    }
    Head();
    Organs();
    WeakPoints();
  }

 private:
  const BoneDef& Bone(int i) const { return l_.bones[static_cast<size_t>(i)]; }

  // Position and rotation are in the layout's space, not relative to the bone. Y runs along the
  // bone: a box size is full width, length and depth, a capsule size starts with its radius.
  void Add(std::string name, const std::string& tag, int bone, const Vector3& at, const sc::Quaternion& rot,
           ColliderShape shape, const Vector3& size) {
    ColliderDef c;
    c.name = std::move(name);
    c.tag = tag;
    c.bone = bone;
    c.position = at;
    c.rotation = rot;
    c.shape = shape;
    c.size = size;
    bp_.colliders.push_back(std::move(c));
  }

  // One box per spine bone; the first also covers the rump, the last the chest.
  void Torso() {
    const PartChain* torso = l_.Part(PartKind::Torso);
    if (!torso) return;
    const Vector3 a = torso->path.front(), b = torso->path.back();
    const float len = glm::length(b - a);
    const Vector3 d = (b - a) / len;
    for (size_t i = 0; i < torso->bones.size(); ++i) {
      // Distances along the torso axis, counted from the rump end of the path, which lies behind
      // the first joint. Stretching the first and last intervals to 0 and len closes the gaps
      // there; with a single spine bone both apply and one box covers everything.
      float z0 = glm::dot(torso->joints[i] - a, d), z1 = glm::dot(torso->joints[i + 1] - a, d);
      if (i == 0) z0 = 0.0f;
      if (i + 1 == torso->bones.size()) z1 = len;
      const float um = 0.5f * (z0 + z1) / len;
      const Vector2 hs = torso->halfSize(um);
      // The belly hangs lowest at mid-body. The box grows by sag and its centre drops by half of
      // that, so the top stays put and only the underside moves down.
      const float sag = 0.5f * s_.torso.belly * s_.torso.height * std::sin(math::kPi * um);
      const int bone = torso->bones[i];
      Add("Col_Body" + std::to_string(i), s_.bodyTag, bone, a + d * (0.5f * (z0 + z1)) - Vector3(0, 0.5f * sag, 0),
          Bone(bone).rotation, ColliderShape::Box, Vector3(1.9f * hs.x, z1 - z0, 1.9f * hs.y + sag));
    }
  }

  void Capsules(const PartChain& part, const std::string& stem, float minRadius) {
    for (size_t i = 0; i < part.bones.size(); ++i) {
      const Vector3 p0 = part.joints[i], p1 = part.joints[i + 1];
      const Vector3 mid = 0.5f * (p0 + p1);
      // The profile is indexed along the path, which can start before the first joint, so the
      // bone's midpoint has to be converted with UAt rather than taken from its index.
      const Vector2 hs = part.halfSize(UAt(part, mid));
      const float r = 0.95f * std::max(hs.x, hs.y);
      // Drops bones too thin to matter, such as a tail tip. The index still advances, so the
      // remaining names keep matching their bones.
      if (r < minRadius) continue;
      const float len = glm::length(p1 - p0);
      const std::string side = part.side < 0 ? "L" : part.side > 0 ? "R" : "";
      Add(stem + side + std::to_string(i), s_.bodyTag, part.bones[i], mid, Bone(part.bones[i]).rotation,
          ColliderShape::Capsule, Vector3(r, len + r, 0.0f));
    }
  }

  // The membrane behind each wing bone, as thin boxes that follow the wing.
  void WingSurface(const LegDef& leg) {
    const PartChain& part = l_.parts[static_cast<size_t>(leg.part)];
    const float span = glm::length(part.joints[3] - part.joints[0]);
    // Depth of the membrane behind each of the three bones, narrowing outward: a span of 2 gives
    // 0.48 for the middle bone and 0.24 for the outer one.
    const float chords[3] = {0.9f * s_.torso.length, 0.24f * span, 0.12f * span};
    for (int i = 0; i < 3; ++i) {
      const Vector3 p0 = part.joints[static_cast<size_t>(i)], p1 = part.joints[static_cast<size_t>(i) + 1];
      const float chord = chords[i];
      // Moving the centre back by half the chord keeps the front edge on the bone line. Wing bones
      // run sideways with local Z up, so local X is the fore-and-aft direction.
      Add("Col_Wing" + std::string(leg.side < 0 ? "L" : "R") + std::to_string(i), s_.bodyTag, leg.bones[i],
          0.5f * (p0 + p1) - Vector3(0, 0, 0.5f * chord), Bone(leg.bones[i]).rotation, ColliderShape::Box,
          Vector3(chord, glm::length(p1 - p0), 0.06f * s_.torso.height + 0.02f));
    }
  }

  void Head() {
    const PartChain* head = l_.Part(PartKind::Head);
    if (!head) return;
    const HeadPlan& h = s_.head;
    Add("Col_Head", s_.headTag, l_.head, 0.5f * (head->path.front() + head->path.back()), Bone(l_.head).rotation,
        ColliderShape::Box, Vector3(0.9f * h.width, h.length, 0.85f * h.height));
    // Species without a jaw have no jaw part even though the bone exists, so the test is on the
    // part.
    if (const PartChain* jaw = l_.Part(PartKind::Jaw))
      Add("Col_Jaw", s_.headTag, l_.jaw, 0.5f * (jaw->path.front() + jaw->path.back()), Bone(l_.jaw).rotation,
          ColliderShape::Box, Vector3(0.8f * h.width * h.jaw, 0.85f * h.length, 0.4f * h.height * h.jaw));
  }

  // The mesh is built around the origin; the position and rotation stored here put it in the body.
  void Organ(OrganKind kind, const PartFrame& f, const Vector3& at, const Vector3& half, sc::MeshPtr mesh) {
    OrganDef o;
    o.kind = kind;
    o.name = OrganNodeName(s_, kind);
    o.tag = OrganTag(kind);
    o.bone = f.bone;
    o.position = at;
    o.rotation = FrameRotation(f);
    o.halfExtents = half;
    o.mesh = std::move(mesh);
    bp_.organs.push_back(std::move(o));
  }

  void Organs() {
    if (const PartChain* head = l_.Part(PartKind::Head)) {
      const PartFrame f = l_.FrameAt(*head, 0.28f);
      // The smaller head dimension sets the size, so the brain fits flat and narrow heads alike:
      // 0.5 high and 0.4 wide gives r = 0.136.
      const float r = 0.34f * std::min(s_.head.height, s_.head.width);
      const Vector3 half(0.9f * r, 0.8f * r, 1.1f * r);
      Organ(OrganKind::Brain, f, f.position + f.up * (0.05f * s_.head.height), half,
            Colored(Ellipsoid(Vector3(0.0f), half), kBrainColor));
    }
    const PartChain* torso = l_.Part(PartKind::Torso);
    if (!torso) return;
    {
      // The torso path runs from rump to chest, so 0.7 lies toward the front. The offsets below
      // put the heart under the centre line and slightly to the left.
      const PartFrame f = l_.FrameAt(*torso, 0.7f);
      const float r = 0.4f * std::min(f.halfSize.x, f.halfSize.y);
      const Vector3 half(r, 1.1f * r, 0.9f * r);
      sc::Mesh heart = Ellipsoid(Vector3(0.0f), half);
      sc::meshes::Append(heart, Horn(Vector3(0, -0.6f * r, 0), Vector3(0, -1, 0.3f), Vector3(0, 0, 1), 0.9f * r,
                                     0.6f * r, 0.0f, 0.0f, 1.0f, 8, kHeartColor));
      Organ(OrganKind::Heart, f, f.position - f.up * (0.2f * f.halfSize.y) - f.right * (0.08f * f.halfSize.x), half,
            Colored(std::move(heart), kHeartColor));
    }
    {
      const PartFrame f = l_.FrameAt(*torso, 0.58f);
      const Vector3 half(0.55f * f.halfSize.x, 0.38f * f.halfSize.y, 0.2f * s_.torso.length + 0.02f);
      // Two lobes side by side, each reaching from 0.04 to 0.96 of half.x on its own side. They
      // leave a narrow gap in the middle and stay within the stored half extents.
      sc::Mesh lungs = Ellipsoid(Vector3(-0.5f * half.x, 0, 0), Vector3(0.46f * half.x, half.y, half.z));
      sc::meshes::Append(lungs, Ellipsoid(Vector3(0.5f * half.x, 0, 0), Vector3(0.46f * half.x, half.y, half.z)));
      Organ(OrganKind::Lungs, f, f.position + f.up * (0.12f * f.halfSize.y), half, Colored(std::move(lungs), kLungsColor));
    }
  }

  void WeakPoint(const std::string& name, const PartFrame& f, const Vector3& at, float radius) {
    WeakPointDef w;
    w.name = name;
    w.bone = f.bone;
    w.position = at;
    // The floor keeps the point hittable on tiny species. The mesh uses the clamped radius too, so
    // what is drawn matches what is stored.
    w.radius = std::max(radius, 0.04f);
    w.mesh = Colored(Ellipsoid(Vector3(0.0f), Vector3(w.radius), 8), kWeakPointColor);
    bp_.weakPoints.push_back(std::move(w));
  }

  void WeakPoints() {
    if (const PartChain* neck = l_.Part(PartKind::Neck)) {
      const PartFrame f = l_.FrameAt(*neck, 0.55f);
      WeakPoint("WK_Neck", f, f.position + f.right * (0.9f * f.halfSize.x), 0.6f * f.halfSize.x);
    }
    if (const PartChain* torso = l_.Part(PartKind::Torso)) {
      const PartFrame flank = l_.FrameAt(*torso, 0.45f);
      const float r = 0.25f * std::min(flank.halfSize.x, flank.halfSize.y);
      WeakPoint("WK_Flank", flank, flank.position - flank.right * (0.95f * flank.halfSize.x), r);
      const PartFrame back = l_.FrameAt(*torso, 0.35f);
      WeakPoint("WK_Back", back, back.position + back.up * (0.95f * back.halfSize.y), r);
    }
    // Side 1 is the right limb. Flyers carry this point on top of the wing, others on the outer
    // side of the hind leg; if that limb is absent, the point is left out.
    const PartChain* limb = s_.flies() ? l_.Part(PartKind::FrontLeg, 1) : l_.Part(PartKind::HindLeg, 1);
    if (limb) {
      const PartFrame f = l_.FrameAt(*limb, 0.3f);
      const Vector3 out = s_.flies() ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
      WeakPoint("WK_Thigh", f, f.position + out * f.halfSize.x, 0.7f * f.halfSize.x);
    }
  }

  const SpeciesInfo& s_;
  CreatureBlueprint& bp_;
  // Refers to the layout inside bp_, so nothing may replace the blueprint while the planner runs.
  const CreatureLayout& l_;
};

}  // namespace

// Appends without clearing, so a second call on the same blueprint would duplicate every entry.
void PlanHitParts(const SpeciesInfo& species, CreatureBlueprint& blueprint) { Planner(species, blueprint).Run(); }

}  // namespace content
