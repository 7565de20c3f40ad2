#pragma once
// Small solids the gun models are assembled from, appended into one vertex-coloured mesh.
// Model space: +X right, +Y up, +Z along the barrel.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace sc {
class GameObject;
}

namespace content::shapes {

// A cross-section perpendicular to Z: centre (x, y) and half width / half height.
struct Section {
  float z = 0.0f;
  sc::Vector2 centre{0.0f};
  sc::Vector2 half{0.01f};
};

// A box at `centre`, optionally turned.
void Box(sc::Mesh& m, const sc::Vector3& centre, const sc::Vector3& size, const sc::Color& color,
         const sc::Quaternion& rotation = sc::math::kIdentity);
// A closed block between two rectangular sections (stocks, fore-ends, handguards).
void Block(sc::Mesh& m, const Section& rear, const Section& front, const sc::Color& color);
// A tube from `a` to `b` with radii ra at a and rb at b, capped.
void Tube(sc::Mesh& m, const sc::Vector3& a, const sc::Vector3& b, float ra, float rb, int segments,
          const sc::Color& color);
void Ball(sc::Mesh& m, const sc::Vector3& centre, float radius, const sc::Color& color, int segments = 8);

// Facets and bounds for a finished part.
sc::MeshPtr Finish(sc::Mesh m, const char* name);

// A model part: an object under `parent` at `at` on `layer`, drawing `mesh`.
sc::GameObject* AddPart(const std::string& name, sc::GameObject* parent, const sc::MeshPtr& mesh,
                        const sc::MaterialPtr& material, const sc::Vector3& at, int layer);

// Moves `root` so the joint bounds of the parts' meshes (children of `root`) centre on its parent's
// origin: a display turntable then spins the model about its middle.
void CentreOnParts(sc::GameObject* root, const std::vector<sc::GameObject*>& parts);

}  // namespace content::shapes
