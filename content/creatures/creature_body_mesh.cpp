/*
 * Builds a species' body as one skinned mesh. Each part of the layout is lofted from rings along
 * its path, painted face by face and attached to its bones; wing membranes, features and eyes are
 * then appended. The detail level sets the ring and segment counts of the lofted parts and, from
 * level 2, averages their colours, while the later additions are built the same way at each level.
 */
#include "content/creatures/creature_body_mesh.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "content/creatures/creature_features.h"
#include "content/creatures/creature_painter.h"
#include "content/creatures/loft.h"
#include "engine/core/log.h"
#include "engine/render/mesh_builders.h"

namespace content {
namespace {

using sc::Color;
using sc::Mesh;
using sc::Vector3;
namespace math = sc::math;
namespace meshes = sc::meshes;

// Rings are cross-sections along the part, so n rings enclose n - 1 bands of faces; segments
// divide each ring around.
struct Tessellation {
  int rings, segments;
};

// Enough rings that markings are not lost between them.
int RingsForPattern(const SpeciesInfo& s, const PartChain& part, int rings) {
  if (s.pattern.kind == PatternKind::None || s.pattern.kind == PatternKind::Saddle) return rings;
  // Asks for one ring every half pattern scale: a 2 m path with scale 0.25 needs 2 / 0.125 = 16.
  // The 0.01 floor avoids a division by zero.
  const int needed = static_cast<int>(PathLength(part.path) / (0.5f * std::max(s.pattern.scale, 0.01f)));
  // The plain count is the lower bound, so markings can add rings but not remove them. It must not
  // exceed 28, or std::clamp is undefined; the counts passed in below reach 13 at most.
  return std::clamp(needed, rings, 28);
}

// A part's rings and segments at a level of detail. Level 1 (middle range, often through the
// scope) keeps about half the plain rings and two segments fewer, but every ring the markings
// need; level 2 keeps about a third of the rings and fewer segments again, and its faces average
// the markings they span (AveragedAlong).
Tessellation TessellationFor(const SpeciesInfo& s, const PartChain& part, int level) {
  const auto rings = [level](int plain) {
    if (level <= 0) return plain;
    // A torso without markings has 11 rings and 10 segments at level 0, 6 and 8 at level 1 (11 *
    // 0.55 = 6.05), and 3 and 5 at level 2 (11 * 0.3 = 3.3).
    return std::max(3, static_cast<int>(std::lround(static_cast<float>(plain) * (level == 1 ? 0.55f : 0.3f))));
  };
  const auto marked = [&](int plain) { return level <= 1 ? RingsForPattern(s, part, rings(plain)) : rings(plain); };
  const auto around = [level](int segments) { return level <= 0 ? segments : std::max(4, segments - (level == 1 ? 2 : 5)); };
  switch (part.kind) {
    case PartKind::Torso: return {marked(11), around(10)};
    case PartKind::Neck: return {marked(std::min(2 * s.neck.bones + 3, 13)), around(8)};
    case PartKind::Head: return {rings(7), around(8)};
    case PartKind::Jaw: return {rings(5), around(6)};
    case PartKind::Tail: return {rings(std::clamp(s.tail.bones + 3, 6, 14)), around(8)};
    case PartKind::HindLeg:
    case PartKind::FrontLeg: {
      const LegPlan& plan = part.kind == PartKind::HindLeg ? s.hind : s.front;
      if (plan.style == LegStyle::Wing) return {rings(8), around(5)};
      return {s.pattern.legs ? marked(10) : rings(10), around(7)};
    }
  }
  return {rings(6), around(8)};
}

// A coarse face spans several bands of markings: it takes their average colour along the part
// instead of the colour its centre happens to land on, so stripes shade rather than alias.
FaceColorFn AveragedAlong(FaceColorFn paint, float metres, float span) {
  // The painter is moved into the closure because the returned function is called after this one
  // has ended.
  return [paint = std::move(paint), metres, span](const FaceSpot& at) {
    // The centres of four equal quarters of a band, measured from its middle, so each sample
    // stands for the same share of the face.
    constexpr float kOffsets[] = {-0.375f, -0.125f, 0.125f, 0.375f};
    Color sum(0.0f, 0.0f, 0.0f, 0.0f);
    for (float k : kOffsets) {
      FaceSpot spot = at;
      spot.s += k * metres;
      // Near the ends of a part a sample could fall outside 0..1, so u is held to that range.
      spot.u = math::Clamp01(spot.u + k * span);
      const Color c = paint(spot);
      sum = Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a);
    }
    const float n = static_cast<float>(std::size(kOffsets));
    return Color(sum.r / n, sum.g / n, sum.b / n, sum.a / n);
  };
}

// Lowers the underside of the torso toward the middle; the back keeps its line.
void SagBelly(std::vector<LoftRing>& rings, float sag) {
  for (LoftRing& r : rings) {
    // The sine is 0 at both ends and 1 in the middle, so the end rings keep their shape. Lowering
    // the centre by k and adding k to the half height leaves the top in place and drops the bottom
    // by 2k: a sag of 0.2 gives k = 0.1 and a belly 0.2 lower at the middle.
    const float k = 0.5f * sag * std::sin(math::kPi * r.u);
    r.center -= r.up * k;
    r.halfHeight += k;
  }
}

struct MembranePoint {
  Vector3 p;
  int bone;
};

// Emits the triangle twice, the second time with b and c swapped and the normal negated, so that
// each side has a front face. Corners are not shared between triangles, which keeps the shading
// flat, and each follows a single bone. The three points must not lie on one line, or there is no
// normal to compute.
void AddMembraneTriangle(Mesh& m, const MembranePoint& a, const MembranePoint& b, const MembranePoint& c,
                         const Color& color) {
  const Vector3 n = math::Normalize(glm::cross(b.p - a.p, c.p - a.p));
  for (int side = 0; side < 2; ++side) {
    const MembranePoint* order[3] = {&a, side ? &c : &b, side ? &b : &c};
    const auto base = static_cast<uint32_t>(m.vertices.size());
    for (const MembranePoint* v : order) {
      m.vertices.push_back(v->p);
      m.normals.push_back(side ? -n : n);
      m.colors.push_back(color);
      m.uv.emplace_back(0.0f);
      sc::BoneWeight w;
      // Bone indices are stored in a byte, so they must stay below 256.
      w.index[0] = static_cast<uint8_t>(v->bone);
      m.boneWeights.push_back(w);
    }
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2});
  }
}

// The skin between a wing's bones and the flank, seen from both sides.
void AddWingMembranes(const SpeciesInfo& s, const CreatureLayout& l, Mesh& mesh) {
  const Color skin = math::Lerp(s.colors.main, s.colors.dark, 0.35f);
  const Color edge = math::Lerp(s.colors.main, s.colors.dark, 0.6f);
  for (const LegDef& leg : l.legs) {
    if (leg.style != LegStyle::Wing) continue;
    const PartChain& part = l.parts[static_cast<size_t>(leg.part)];
    // A wing needs at least four joints and three bones, as joints 0 to 3 and bones 0 to 2 are
    // read here without a check.
    const MembranePoint shoulder{part.joints[0], l.spine.back()};
    const MembranePoint elbow{part.joints[1], leg.bones[0]};
    const MembranePoint wrist{part.joints[2], leg.bones[1]};
    const MembranePoint tip{part.joints[3], leg.bones[2]};
    const MembranePoint hip{Vector3(static_cast<float>(leg.side) * 0.35f * s.torso.width, l.hip.y, l.hip.z),
                            l.pelvis};
    const float span = glm::length(tip.p - shoulder.p);
    // The free rear corner of the skin: halfway from tip to hip, then moved along -Z by 12% of the
    // distance from shoulder to tip. It follows the same bone as the wrist.
    const MembranePoint trail{math::Lerp(tip.p, hip.p, 0.5f) + Vector3(0, 0, -0.12f * span), leg.bones[1]};
    Mesh m;
    AddMembraneTriangle(m, shoulder, elbow, hip, skin);
    AddMembraneTriangle(m, elbow, trail, hip, skin);
    AddMembraneTriangle(m, elbow, wrist, trail, skin);
    AddMembraneTriangle(m, wrist, tip, trail, edge);
    meshes::Append(mesh, m);
  }
}

void AddEyes(const SpeciesInfo& s, const CreatureLayout& l, Mesh& mesh) {
  const PartChain* head = l.Part(PartKind::Head);
  if (!s.head.eyes || !head) return;
  const PartFrame f = l.FrameAt(*head, 0.3f);
  // The smaller of two rules, so eyes grow more slowly on big heads: a height of 0.2 gives
  // min(0.026, 0.037) = 0.026, and a height of 1 gives min(0.13, 0.085) = 0.085.
  const float r = std::min(0.13f * s.head.height, 0.025f + 0.06f * s.head.height);
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 at = f.position + f.right * (side * f.halfSize.x * 0.78f) + f.up * (f.halfSize.y * 0.45f);
    const Color eye = s.colors.eye;
    AppendBound(mesh, Blob(at, f.right, f.up, f.forward, Vector3(r * 0.8f, r, r), 6,
                           [eye](const FaceSpot&) { return eye; }),
                l.head);
  }
}

}  // namespace

// The part is taken by value because skinning writes into it before it is appended. A chain with a
// single bone has nothing to blend and is bound rigidly; one without bones goes to bone 0.
void AppendSkinned(Mesh& mesh, Mesh part, const PartChain& chain) {
  if (chain.bones.size() <= 1) {
    AppendBound(mesh, part, chain.bones.empty() ? 0 : chain.bones[0]);
    return;
  }
  // The skinning call below is given only the first bone, so the others must follow it by number:
  // a chain starting at 5 has to run 5, 6, 7. A gap is logged and the part is still appended.
  for (size_t i = 1; i < chain.bones.size(); ++i)
    if (chain.bones[i] != chain.bones[0] + static_cast<int>(i))
      sc::Log::Error("Creatures: the bones of a chain are not contiguous");
  meshes::SkinAlongChain(part, chain.joints, chain.bones[0], 0.3f);
  meshes::Append(mesh, part);
}

void AppendBound(Mesh& mesh, const Mesh& part, int bone) { meshes::Append(mesh, part, sc::Matrix4(1.0f), bone); }

Mesh BuildBodyMesh(const SpeciesInfo& s, const CreatureLayout& l, std::vector<ColliderDef>& colliders, int detail) {
  const BodyPainter painter(s);
  Mesh mesh;
  mesh.name = detail > 0 ? s.name + "_LOD" + std::to_string(detail) : s.name;
  for (const PartChain& part : l.parts) {
    const Tessellation t = TessellationFor(s, part, detail);
    std::vector<LoftRing> rings = RingsAlong(part.path, t.rings, part.halfSize, part.upHint);
    if (part.kind == PartKind::Torso) SagBelly(rings, s.torso.belly * s.torso.height);
    FaceColorFn paint = painter.For(part.kind);
    if (detail > 1) {
      // Five rings make four bands, so a 2 m part is averaged over 0.5 m and a quarter of u per
      // face. The lower bound of 1 keeps both divisions valid.
      const float bands = static_cast<float>(std::max(1, t.rings - 1));
      paint = AveragedAlong(std::move(paint), PathLength(part.path) / bands, 1.0f / bands);
    }
    AppendSkinned(mesh, Loft(rings, t.segments, paint), part);
  }
  AddWingMembranes(s, l, mesh);
  // Membranes and features go in before the indices are counted, so they belong to the first
  // sub-mesh and wear the body material.
  AddFeatures(s, l, painter, mesh, colliders);
  // The eyes come last, as a second sub-mesh (material slot 1, the body controllers' eye types).
  const auto bodyIndices = static_cast<uint32_t>(mesh.triangles.size());
  AddEyes(s, l, mesh);
  const auto eyeIndices = static_cast<uint32_t>(mesh.triangles.size()) - bodyIndices;
  // Each pair is a first index and a count: 300 body and 60 eye indices give {0, 300} and {300,
  // 60}. A species without eyes gets no split.
  if (eyeIndices > 0) mesh.subMeshes = {{0, bodyIndices}, {bodyIndices, eyeIndices}};
  mesh.RecalculateBounds();
  return mesh;
}

}  // namespace content
