/*
 * Builds procedural meshes and checks them by geometry instead of against stored vertex data.
 * FaceNormal gives a triangle's direction from its winding, and the tests compare that with
 * positions, with stored normals or with a known slope. The closed shapes share one parameterised
 * test fed by a table of build functions and expected sizes. Separate tests cover height fields,
 * appending, bone weights, flat shading and validation.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/mesh_builders.h"

namespace sc {
namespace {

using meshes::HeightFieldOptions;

struct ClosedShape {
  std::string name;
  std::function<Mesh()> build;
  Vector3 size;  // expected bounds size
};

// Here t is a position in the index array, the first of three entries, so callers step it by 3.
// The result is not normalised: its length is twice the triangle's area. A degenerate triangle
// therefore gives zero and fails the strict greater-than-zero checks.
Vector3 FaceNormal(const Mesh& m, size_t t) {
  const Vector3 a = m.vertices[m.triangles[t]], b = m.vertices[m.triangles[t + 1]], c = m.vertices[m.triangles[t + 2]];
  return glm::cross(b - a, c - a);
}

class ClosedShapeTest : public ::testing::TestWithParam<ClosedShape> {};

// Every triangle winds clockwise seen from outside (its cross product points away from the
// centre), every vertex normal is unit length and agrees with the faces that use it, and the
// bounds are the shape's size.
TEST_P(ClosedShapeTest, FacesPointOutwardAndBoundsFit) {
  const Mesh m = GetParam().build();
  std::string error;
  // This has to stop the test on failure, because the loop below uses the indices to read vertices
  // without a range check.
  ASSERT_TRUE(m.Validate(&error)) << error;
  ASSERT_GT(m.triangleCount(), 0u);
  ASSERT_EQ(m.normals.size(), m.vertices.size());
  for (size_t t = 0; t < m.triangles.size(); t += 3) {
    const Vector3 n = FaceNormal(m, t);
    const Vector3 centroid =
        (m.vertices[m.triangles[t]] + m.vertices[m.triangles[t + 1]] + m.vertices[m.triangles[t + 2]]) / 3.0f;
    // The sign test works because these shapes are convex and surround the origin, so an outward
    // normal has a positive dot product with a point on its own face. A ring-shaped mesh would
    // fail it even with correct winding.
    ASSERT_GT(glm::dot(n, centroid), 0.0f) << GetParam().name << " triangle " << t / 3 << " faces inward";
    for (int k = 0; k < 3; ++k) {
      const Vector3 vn = m.normals[m.triangles[t + k]];
      ASSERT_NEAR(glm::length(vn), 1.0f, 1e-4f);
      // Requires less than 90 degrees between the two, not equality, so smooth normals shared by
      // neighbouring faces pass.
      ASSERT_GT(glm::dot(vn, n), 0.0f) << GetParam().name << " vertex normal disagrees with its face";
    }
  }
  const Vector3 size = m.bounds.size();
  EXPECT_NEAR(size.x, GetParam().size.x, 1e-4f);
  EXPECT_NEAR(size.y, GetParam().size.y, 1e-4f);
  EXPECT_NEAR(size.z, GetParam().size.z, 1e-4f);
  EXPECT_NEAR(glm::length(m.bounds.center), 0.0f, 1e-4f);
}

// The round shapes use 12 or 16 segments, both divisible by four, so an evenly spaced ring
// starting on one axis also has vertices on the other and reaches the full diameter. With 10
// segments and radius 1, the second axis would span only about 1.90 instead of 2.
INSTANTIATE_TEST_SUITE_P(
    Builders, ClosedShapeTest,
    ::testing::Values(ClosedShape{"box", [] { return meshes::Box({2, 3, 4}); }, {2, 3, 4}},
                      ClosedShape{"sphere", [] { return meshes::Sphere(1.5f, 16, 12); }, {3, 3, 3}},
                      ClosedShape{"cylinder", [] { return meshes::Cylinder(0.5f, 2.0f, 12); }, {1, 2, 1}},
                      ClosedShape{"tapered", [] { return meshes::TaperedCylinder(1.0f, 0.4f, 3.0f, 12); }, {2, 3, 2}},
                      ClosedShape{"cone", [] { return meshes::Cone(1.0f, 2.0f, 16); }, {2, 2, 2}},
                      ClosedShape{"capsule", [] { return meshes::Capsule(0.5f, 3.0f, 12, 6); }, {1, 3, 1}}),
    [](const auto& p) { return p.param.name; });

TEST(HeightFieldTest, FollowsTheHeightFunctionWithUpwardFaces) {
  for (bool flat : {false, true}) {
    HeightFieldOptions o;
    o.sizeX = 20;
    o.sizeZ = 10;
    o.cellsX = 10;
    o.cellsZ = 5;
    o.height = [](float x, float) { return 0.5f * x; };  // a slope rising along +X
    o.color = [](const Vector3& p, const Vector3&) { return p.x > 0 ? Color::Red() : Color::Blue(); };
    o.flatShaded = flat;
    const Mesh m = meshes::HeightField(o);
    ASSERT_TRUE(m.Validate());
    // 10 × 5 cells with two triangles in each make 100.
    EXPECT_EQ(m.triangleCount(), 100u);
    for (const Vector3& v : m.vertices) EXPECT_NEAR(v.y, 0.5f * v.x, 1e-4f);
    // A surface y = h(x) has the normal (-h'(x), 1, 0), here with h' = 0.5. The field is a plane,
    // so smooth and flat shading must give the same normal and one check serves both passes.
    const Vector3 slopeNormal = glm::normalize(Vector3(-0.5f, 1.0f, 0.0f));
    for (const Vector3& n : m.normals) EXPECT_NEAR(glm::dot(n, slopeNormal), 1.0f, 1e-4f);
    for (size_t t = 0; t < m.triangles.size(); t += 3) EXPECT_GT(FaceNormal(m, t).y, 0.0f);
    EXPECT_NEAR(m.bounds.size().x, 20.0f, 1e-4f);
    EXPECT_NEAR(m.bounds.size().y, 10.0f, 1e-4f);
    EXPECT_NEAR(m.bounds.size().z, 10.0f, 1e-4f);
  }
}

TEST(MeshAppendTest, TransformsPositionsNormalsAndKeepsWindingWhenMirrored) {
  // A negative scale on one axis turns the mesh inside out unless the triangle order is reversed
  // too, so the -1 pass fails if Append copies the indices unchanged.
  for (float mirror : {1.0f, -1.0f}) {
    Mesh merged = meshes::Box({1, 1, 1}, Color::Red());
    const Vector3 offset(10, 0, 0);
    meshes::Append(merged, meshes::Box({1, 1, 1}, Color::Green()),
                   meshes::TRS(offset, math::Euler(0, 90, 0), Vector3(mirror, 2, 1)));
    ASSERT_TRUE(merged.Validate());
    // A box has 24 vertices, four for each of its six faces, and 36 indices. In the merged mesh
    // the second box thus owns vertices 24 to 47, which include colour 30, and its indices start
    // at 36.
    EXPECT_EQ(merged.vertexCount(), 48u);
    EXPECT_NEAR(merged.bounds.min().x, -0.5f, 1e-4f);
    EXPECT_NEAR(merged.bounds.max().x, 10.5f, 1e-4f);
    EXPECT_NEAR(merged.bounds.size().y, 2.0f, 1e-4f);
    EXPECT_EQ(merged.colors[30], Color::Green());
    // The second box's faces still point away from its own centre.
    for (size_t t = 36; t < merged.triangles.size(); t += 3) {
      const Vector3 centroid = (merged.vertices[merged.triangles[t]] + merged.vertices[merged.triangles[t + 1]] +
                                merged.vertices[merged.triangles[t + 2]]) / 3.0f;
      EXPECT_GT(glm::dot(FaceNormal(merged, t), centroid - offset), 0.0f) << "mirror " << mirror;
      EXPECT_GT(glm::dot(merged.normals[merged.triangles[t]], FaceNormal(merged, t)), 0.0f);
    }
  }
}

TEST(MeshAppendTest, BindsAppendedVerticesToABone) {
  Mesh m;
  meshes::Append(m, meshes::Box({1, 1, 1}), Matrix4(1.0f), 3);
  // The mesh already has bone weights, so the sphere's vertices need entries as well, or the
  // arrays would differ in length. The first entry then belongs to the box and the last to the
  // sphere.
  meshes::Append(m, meshes::Sphere(0.5f, 6, 4));  // no bone given: bone 0
  ASSERT_TRUE(m.Validate());
  ASSERT_TRUE(m.skinned());
  EXPECT_EQ(m.boneWeights.front().index[0], 3);
  EXPECT_EQ(m.boneWeights.back().index[0], 0);
  EXPECT_FLOAT_EQ(m.boneWeights.back().weight[0], 1.0f);
}

TEST(MeshSkinTest, ChainWeightsFollowTheNearestSegmentAndBlendAtJoints) {
  Mesh m;
  // Points along Z at 0.5 (middle of segment 0), 1.0 (the joint) and 1.5 (middle of segment 1).
  m.vertices = {{0, 0, 0.5f}, {0, 0, 1.0f}, {0, 0, 1.5f}};
  // Three points make two segments, numbered from bone 4: segment 0 goes to bone 4 and segment 1
  // to bone 5.
  meshes::SkinAlongChain(m, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}, 4, 0.25f);
  ASSERT_EQ(m.boneWeights.size(), 3u);
  EXPECT_EQ(m.boneWeights[0].index[0], 4);
  EXPECT_FLOAT_EQ(m.boneWeights[0].weight[0], 1.0f);
  EXPECT_EQ(m.boneWeights[2].index[0], 5);
  EXPECT_FLOAT_EQ(m.boneWeights[2].weight[0], 1.0f);
  const BoneWeight& joint = m.boneWeights[1];
  EXPECT_NEAR(joint.weight[0] + joint.weight[1], 1.0f, 1e-6f);
  EXPECT_NEAR(joint.weight[0], 0.5f, 1e-5f);
  // The order of the two bones at the joint is left open. Weights of 0.5 and 0.5 on the same bone
  // would pass the sums above, so the indices must differ.
  EXPECT_NE(joint.index[0], joint.index[1]);
}

TEST(MeshTest, FlatShadeGivesEachTriangleItsFaceNormal) {
  Mesh m = meshes::Sphere(1.0f, 8, 6);
  // Taken before the call, since FlatShade replaces shared vertices with three separate ones per
  // triangle.
  const size_t triangles = m.triangleCount();
  const uint32_t before = m.version();
  meshes::FlatShade(m);
  EXPECT_GT(m.version(), before);
  ASSERT_EQ(m.vertexCount(), triangles * 3);
  for (size_t t = 0; t < m.triangles.size(); t += 3) {
    const Vector3 n = glm::normalize(FaceNormal(m, t));
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(glm::dot(m.normals[m.triangles[t + k]], n), 1.0f, 1e-4f);
  }
}

TEST(MeshTest, ValidateReportsMismatchedArraysAndBadIndices) {
  Mesh m = meshes::Box({1, 1, 1});
  m.name = "broken";
  m.colors.pop_back();
  std::string error;
  EXPECT_FALSE(m.Validate(&error));
  EXPECT_NE(error.find("colours"), std::string::npos);
  // Starts again from a whole box, so the missing colour cannot be what fails the second check.
  m = meshes::Box({1, 1, 1});
  // Three indices are added to keep the count a multiple of three, leaving 99, beyond the box's 24
  // vertices, as the fault to report.
  m.triangles.push_back(99);
  m.triangles.push_back(0);
  m.triangles.push_back(1);
  EXPECT_FALSE(m.Validate(&error));
  EXPECT_NE(error.find("99"), std::string::npos);
}

}  // namespace
}  // namespace sc
