/*
 * Adds horns, fins, plates, discs, blobs and armour spikes to a creature's body mesh, with box
 * colliders where a plan asks for them. AddFeatures passes the species' plans in order to one
 * FeatureBuilder, which finds the body part for each side and runs the routine for the plan's
 * kind. A routine samples the part's frame along its length, places its shape relative to that
 * frame and binds it to the frame's bone, so the shape follows the skeleton. The mesh and the
 * collider list belong to the caller and are extended in place.
 */
#include "content/creatures/creature_features.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "content/creatures/creature_body_mesh.h"
#include "content/creatures/loft.h"

namespace content {
namespace {

using sc::Color;
using sc::Mesh;
using sc::Quaternion;
using sc::Vector3;
namespace math = sc::math;

// The arguments become the matrix columns, so they must be perpendicular unit vectors with z =
// cross(x, y) for the result to be a rotation.
Quaternion FrameRotation(const Vector3& x, const Vector3& y, const Vector3& z) {
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

bool IsLeg(PartKind k) { return k == PartKind::HindLeg || k == PartKind::FrontLeg; }

// Keeps references to its inputs and outputs, so it must not outlive them.
class FeatureBuilder {
 public:
  FeatureBuilder(const SpeciesInfo& s, const CreatureLayout& l, const BodyPainter& p, Mesh& mesh,
                 std::vector<ColliderDef>& colliders)
      : s_(s), l_(l), painter_(p), mesh_(mesh), colliders_(colliders) {}

  void Build(const FeaturePlan& f, int index) {
    index_ = index;
    // Legs have a part per side; other parts are mirrored about the centre line.
    for (int side : {1, -1}) {
      if (side < 0 && !f.mirror) break;
      // A mirrored leg feature goes to the other leg. For other parts both passes use the same
      // chain and only the sign differs.
      const PartChain* part = IsLeg(f.part) ? l_.Part(f.part, side) : l_.Part(f.part);
      if (!part) continue;
      const float sign = static_cast<float>(side);
      switch (f.kind) {
        case FeatureKind::Cone: Cones(f, *part, sign); break;
        case FeatureKind::Fin: Fin(f, *part, sign); break;
        case FeatureKind::Plates: Plates(f, *part, sign); break;
        case FeatureKind::Disc: Disc(f, *part, sign); break;
        case FeatureKind::Blob: BlobFeature(f, *part, sign); break;
        case FeatureKind::Armor: Armor(f, *part); break;
      }
    }
  }

 private:
  static Vector3 Mirrored(const Vector3& v, float sign) { return {v.x * sign, v.y, v.z}; }

  PartFrame Frame(const PartChain& part, float u) const { return l_.FrameAt(part, u); }

  // Offset is measured in the part's frame. With `surface` it counts from the top instead of the
  // centre line: a half height of 0.3 and an offset of 0.05 give 0.35.
  Vector3 Anchor(const FeaturePlan& f, const PartFrame& fr, float sign) const {
    Vector3 local = Mirrored(f.offset, sign);
    if (f.surface) local.y += fr.halfSize.y;
    return fr.ToModel(local);
  }

  void Collider(const FeaturePlan& f, int bone, const Vector3& at, const Quaternion& rot, const Vector3& size) {
    if (!f.collider) return;
    ColliderDef c;
    // The number of colliders so far makes the names of a feature with several boxes differ.
    c.name = "Col_Feature" + std::to_string(index_) + "_" + std::to_string(colliders_.size());
    const bool head = f.part == PartKind::Head || f.part == PartKind::Jaw;
    c.tag = head ? s_.headTag : s_.bodyTag;
    c.bone = bone;
    c.position = at;
    c.rotation = rot;
    c.shape = ColliderShape::Box;
    c.size = size;
    colliders_.push_back(c);
  }

  float SpanU(const FeaturePlan& f, int i) const {
    // Spreads items evenly with both ends included: three from 0.2 to 0.8 sit at 0.2, 0.5 and 0.8.
    // A single item uses f.u, which also avoids dividing by zero.
    return f.count <= 1 ? f.u : math::Lerp(f.from, f.to, static_cast<float>(i) / static_cast<float>(f.count - 1));
  }

  void Cones(const FeaturePlan& f, const PartChain& part, float sign) {
    for (int i = 0; i < std::max(1, f.count); ++i) {
      const PartFrame fr = Frame(part, SpanU(f, i));
      const Vector3 base = Anchor(f, fr, sign);
      const Vector3 dir = fr.DirToModel(Mirrored(f.dir, sign));
      const Vector3 bendTo = fr.DirToModel(Mirrored(f.bendDir, sign));
      AppendBound(mesh_,
                  Horn(base, dir, bendTo, f.length, f.radius, f.tipRadius, f.bend, f.flat, f.segments,
                       painter_.Jitter(f.color, base)),
                  fr.bone);
      // The box follows the straight direction from base to length and leaves out the bend.
      Collider(f, fr.bone, base + dir * (0.5f * f.length), BoneFrame(dir, fr.up),
               Vector3(2.0f * f.radius, f.length, 2.0f * f.radius));
    }
  }

  void Fin(const FeaturePlan& f, const PartChain& part, float sign) {
    const int n = std::max(f.count, 8);
    // Height along the fin: 0 at both ends and 1 in the middle. Rounding can make the sine at v =
    // 1 slightly negative, and a fractional power of that would be NaN, hence the max.
    const auto profile = [](float v) { return std::pow(std::max(std::sin(math::kPi * v), 0.0f), 0.6f); };
    const Color dark = math::Lerp(f.color, s_.colors.dark, 0.45f);
    for (int i = 0; i < n; ++i) {
      const float v0 = static_cast<float>(i) / static_cast<float>(n), v1 = static_cast<float>(i + 1) / static_cast<float>(n);
      const PartFrame a = Frame(part, math::Lerp(f.from, f.to, v0)), b = Frame(part, math::Lerp(f.from, f.to, v1));
      const auto base = [&](const PartFrame& fr) {
        // Starting at 0.8 of the half height buries the lower edge in the body, so no gap shows.
        return fr.position + fr.up * (0.8f * fr.halfSize.y) + fr.right * (sign * f.offset.x);
      };
      const Vector3 b0 = base(a), b1 = base(b);
      // The upper edge leans back by 0.08 of the local height. Neighbouring segments compute their
      // common edge from the same position, so they join.
      const Vector3 t0 = b0 + a.up * (f.height * profile(v0)) - a.forward * (0.08f * f.height * profile(v0));
      const Vector3 t1 = b1 + b.up * (f.height * profile(v1)) - b.forward * (0.08f * f.height * profile(v1));
      const Color col = f.rows > 1 && i % 2 ? dark : f.color;
      const PartFrame mid = Frame(part, math::Lerp(f.from, f.to, 0.5f * (v0 + v1)));
      // A whole segment is bound to the bone at its middle.
      AppendBound(mesh_, Slab({b0, b1, t1, t0}, a.right, f.thickness, painter_.Jitter(col, b0)), mid.bone);
    }
    const PartFrame mid = Frame(part, math::Lerp(f.from, f.to, 0.5f));
    // Length of the covered stretch: a path of 2 from 0.1 to 0.9 gives 1.6. One box on the middle
    // bone covers the whole fin.
    const float span = PathLength(part.path) * std::fabs(f.to - f.from);
    Collider(f, mid.bone, mid.position + mid.up * (0.8f * mid.halfSize.y + 0.45f * f.height),
             FrameRotation(mid.right, mid.up, mid.forward),
             Vector3(std::max(4.0f * f.thickness, 0.05f), 0.9f * f.height, 0.9f * span));
  }

  void Plates(const FeaturePlan& f, const PartChain& part, float sign) {
    for (int i = 0; i < std::max(1, f.count); ++i) {
      const float v = f.count <= 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(f.count - 1);
      const PartFrame fr = Frame(part, math::Lerp(f.from, f.to, v));
      // With more than one row the plates alternate left and right of the centre line; otherwise
      // they stand on it.
      const float side = f.rows > 1 ? (i % 2 ? 1.0f : -1.0f) * sign : 0.0f;
      // Plates are 0.45 of full height at the ends and full in the middle, where a single plate
      // also counts.
      const float h = f.height * (0.45f + 0.55f * std::sin(math::kPi * v));
      const float w = 0.85f * h;
      const Vector3 up = math::Normalize(fr.up + fr.right * (0.15f * side));
      const Vector3 base = fr.position + fr.up * (0.85f * fr.halfSize.y) + fr.right * (side * 1.2f * f.thickness);
      const Vector3 fw = fr.forward;
      const std::vector<Vector3> outline{base - fw * (0.45f * w), base + up * (0.4f * h) - fw * (0.5f * w),
                                         base + up * h - fw * (0.1f * w), base + up * (0.4f * h) + fw * (0.4f * w),
                                         base + fw * (0.4f * w)};
      AppendBound(mesh_, Slab(outline, glm::cross(up, fw), f.thickness, painter_.Jitter(f.color, base)), fr.bone);
      Collider(f, fr.bone, base + up * (0.45f * h), FrameRotation(glm::cross(up, fw), up, fw),
               Vector3(std::max(3.0f * f.thickness, 0.05f), 0.9f * h, 0.8f * w));
    }
  }

  void Disc(const FeaturePlan& f, const PartChain& part, float sign) {
    const PartFrame fr = Frame(part, f.u);
    const Vector3 centre = Anchor(f, fr, sign);
    const Vector3 n = fr.DirToModel(Mirrored(f.dir, sign));
    // Removes the part of the frame's up that lies along the normal, leaving an up within the
    // disc. If almost nothing remains, the frame's forward takes its place.
    Vector3 up = fr.up - n * glm::dot(fr.up, n);
    if (glm::length(up) < 1e-3f) up = fr.forward - n * glm::dot(fr.forward, n);
    up = math::Normalize(up);
    const Vector3 side = glm::cross(up, n);
    const float cover = math::Clamp(f.flat, 0.1f, 1.0f);
    const float rUp = f.height > 0.0f ? f.height : f.radius, rSide = f.radius;
    const int segs = std::max(f.segments, 6);
    std::vector<Vector3> outline;
    // Up to half a circle is drawn as a fan, with the centre as a corner; wider arcs close
    // straight between their ends.
    if (cover <= 0.5f) outline.push_back(centre);
    // On a full circle the last point would repeat the first, so it is left out. Cover 0.5 with 6
    // segments gives 7 points from -90 to 90 degrees around up.
    const int points = cover >= 1.0f ? segs : segs + 1;
    for (int k = 0; k < points; ++k) {
      const float a = math::kPi * cover * (2.0f * static_cast<float>(k) / static_cast<float>(segs) - 1.0f);
      outline.push_back(centre + up * (std::cos(a) * rUp) + side * (std::sin(a) * rSide));
    }
    AppendBound(mesh_, Slab(outline, n, f.thickness, painter_.Jitter(f.color, centre)), fr.bone);
    const bool half = cover <= 0.5f;
    // For a fan the box is half as tall and moved up to where the shape is.
    Collider(f, fr.bone, centre + up * (half ? 0.45f * rUp : 0.0f), FrameRotation(side, up, n),
             Vector3(2.0f * rSide, half ? rUp : 2.0f * rUp, std::max(3.0f * f.thickness, 0.1f * f.radius)));
  }

  void BlobFeature(const FeaturePlan& f, const PartChain& part, float sign) {
    const PartFrame fr = Frame(part, f.u);
    const Vector3 centre = Anchor(f, fr, sign);
    const Color base = f.color;
    const BodyPainter& painter = painter_;
    AppendBound(mesh_,
                Blob(centre, fr.right, fr.up, fr.forward, f.size, std::max(f.segments, 8),
                     [&painter, base](const FaceSpot& spot) { return painter.Jitter(base, spot.position); }),
                fr.bone);
    // f.size holds half extents, so the box takes twice that.
    Collider(f, fr.bone, centre, FrameRotation(fr.right, fr.up, fr.forward), 2.0f * f.size);
  }

  void Armor(const FeaturePlan& f, const PartChain& part) {
    const int rows = std::max(1, f.rows), count = std::max(1, f.count);
    for (int r = 0; r < rows; ++r) {
      // Rows fan out over the back, up to 1.3 radians, about 74 degrees, to either side of up.
      const float ang = rows == 1 ? 0.0f : math::Lerp(-1.3f, 1.3f, static_cast<float>(r) / static_cast<float>(rows - 1));
      for (int i = 0; i < count; ++i) {
        // Odd rows are shifted by half a step to stagger the spikes: with a count of 4, row 0
        // starts at 0.0625 and row 1 at 0.1875.
        const float v = (static_cast<float>(i) + 0.25f + 0.5f * static_cast<float>(r % 2)) / static_cast<float>(count);
        const PartFrame fr = Frame(part, math::Lerp(f.from, f.to, v));
        const Vector3 out = math::Normalize(fr.right * std::sin(ang) + fr.up * std::cos(ang));
        // Places the base on the part's elliptical section, at 0.92 of its size, so the spike is
        // rooted under the surface.
        const Vector3 at = fr.position + fr.right * (std::sin(ang) * fr.halfSize.x * 0.92f) +
                           fr.up * (std::cos(ang) * fr.halfSize.y * 0.92f);
        AppendBound(mesh_,
                    Horn(at, out, fr.forward, f.length, f.radius, 0.0f, 0.0f, 1.0f, 5, painter_.Jitter(f.color, at)),
                    fr.bone);
      }
    }
  }

  const SpeciesInfo& s_;
  const CreatureLayout& l_;
  const BodyPainter& painter_;
  Mesh& mesh_;
  std::vector<ColliderDef>& colliders_;
  int index_ = 0;
};

}  // namespace

void AddFeatures(const SpeciesInfo& s, const CreatureLayout& l, const BodyPainter& painter, Mesh& mesh,
                 std::vector<ColliderDef>& colliders) {
  FeatureBuilder b(s, l, painter, mesh, colliders);
  // The position in the species' list becomes part of the collider names.
  for (size_t i = 0; i < s.features.size(); ++i) b.Build(s.features[i], static_cast<int>(i));
}

}  // namespace content
