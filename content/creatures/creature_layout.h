#pragma once
// Where a species' bones and body parts sit, in model space: origin on the ground under the
// middle of the body (the flyer's at its body), Y up, +Z toward the head.
//
// Bones are listed in creation order and every chain is contiguous, so a mesh part can be skinned
// along it. Each bone's frame points its local Y along the bone, local Z up (forward for legs)
// and local X sideways, so a rotation about local Z swings a bone sideways and one about local X
// raises or lowers it, as body controllers expect.
#include <functional>
#include <string>
#include <vector>

#include "content/creatures/species_catalogue.h"
#include "engine/core/math.h"

namespace content {

struct BoneDef {
  std::string name;
  int parent = -1;
  sc::Vector3 position{0.0f};  // model space
  sc::Quaternion rotation{1, 0, 0, 0};
  sc::Vector3 direction{0, 0, 1};  // along the bone
  float length = 0.0f;             // to the end of the bone
  std::string path;                // from the creature root, "Rap/root/spine0"
  sc::Vector3 localPosition{0.0f};
  sc::Quaternion localRotation{1, 0, 0, 0};
};

// A body part's centre line: `path` for lofting and placing features, `joints` / `bones` for
// skinning (bone i spans joints[i]..joints[i + 1]).
struct PartChain {
  PartKind kind = PartKind::Torso;
  int side = 0;  // -1 left, +1 right, 0 centre
  std::vector<sc::Vector3> path;
  std::vector<sc::Vector3> joints;
  std::vector<int> bones;
  sc::Vector3 upHint{0, 1, 0};
  // Half width and half height of the cross-section at u along the path.
  std::function<sc::Vector2(float u)> halfSize;
};

// A point on a part with its frame.
struct PartFrame {
  sc::Vector3 position{0.0f}, right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  sc::Vector2 halfSize{0.0f};
  int bone = 0;
  sc::Vector3 ToModel(const sc::Vector3& local) const {
    return position + right * local.x + up * local.y + forward * local.z;
  }
  sc::Vector3 DirToModel(const sc::Vector3& local) const {
    return sc::math::Normalize(right * local.x + up * local.y + forward * local.z);
  }
};

struct LegDef {
  int bones[3] = {0, 0, 0};
  int side = 1;
  bool front = false;
  LegStyle style = LegStyle::Mammal;
  int part = -1;  // index into CreatureLayout::parts
};

struct CreatureLayout {
  std::string armature;
  std::vector<BoneDef> bones;
  std::vector<PartChain> parts;
  int root = 0, pelvis = 1, head = -1, jaw = -1;
  std::vector<int> spine, neck, tail;
  std::vector<LegDef> legs;
  sc::Vector3 hip{0.0f}, shoulder{0.0f};  // ends of the spine line

  const PartChain* Part(PartKind kind, int side = 0) const;
  // The frame at u along a part; the bone is the one that carries that point.
  PartFrame FrameAt(const PartChain& part, float u) const;
  int FindBone(const std::string& name) const;
};

CreatureLayout LayOut(const SpeciesInfo& species);

// A frame whose local Y is `direction` and local Z as close to `upHint` as it can be.
sc::Quaternion BoneFrame(const sc::Vector3& direction, const sc::Vector3& upHint);

// Point and tangent at u (0..1 of the arc length) along a polyline.
sc::Vector3 PointAlong(const std::vector<sc::Vector3>& path, float u, sc::Vector3* tangent = nullptr);
float PathLength(const std::vector<sc::Vector3>& path);

}  // namespace content
