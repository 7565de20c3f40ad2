#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/ui_mesh.h"

namespace sc {
namespace {

UiQuad Rect(float x, float y, float w, float h) {
  UiQuad q;
  q.corners[0] = {x, y};
  q.corners[1] = {x + w, y};
  q.corners[2] = {x + w, y + h};
  q.corners[3] = {x, y + h};
  return q;
}

struct Extent {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};
Extent ExtentOf(const UiMesh& m) {
  Extent e;
  for (const UiVertex& v : m.vertices) {
    e.minX = std::min(e.minX, v.position.x);
    e.maxX = std::max(e.maxX, v.position.x);
    e.minY = std::min(e.minY, v.position.y);
    e.maxY = std::max(e.maxY, v.position.y);
  }
  return e;
}

TEST(UiMeshTest, SimpleSpriteMapsTheSourceRectWithRowsFromTheTop) {
  UiQuad q = Rect(10, 20, 100, 50);
  q.image = std::make_shared<Image>(64, 32);
  q.source = {16, 8, 32, 16};
  q.color = Color::Red();
  UiMesh m;
  AppendUiQuad(q, 64, 32, m);
  ASSERT_EQ(m.vertices.size(), 4u);
  EXPECT_FLOAT_EQ(UiMeshArea(m), 5000.0f);
  // Bottom-left corner shows the source's bottom-left: column 16, row 8 + 16 from the top.
  EXPECT_EQ(m.vertices[0].position, Vector2(10, 20));
  EXPECT_FLOAT_EQ(m.vertices[0].uv.x, 16.0f / 64);
  EXPECT_FLOAT_EQ(m.vertices[0].uv.y, 24.0f / 32);
  EXPECT_EQ(m.vertices[2].position, Vector2(110, 70));
  EXPECT_FLOAT_EQ(m.vertices[2].uv.x, 48.0f / 64);
  EXPECT_FLOAT_EQ(m.vertices[2].uv.y, 8.0f / 32);
  EXPECT_EQ(m.vertices[1].color, Color::Red());
}

TEST(UiMeshTest, LinearFillsKeepTheirOriginSide) {
  struct Case {
    UiFillMethod method;
    int origin;
    Extent expected;
  };
  const Case cases[] = {
      {UiFillMethod::Horizontal, 0, {0, 0, 25, 100}},
      {UiFillMethod::Horizontal, 1, {75, 0, 100, 100}},
      {UiFillMethod::Vertical, 0, {0, 0, 100, 25}},
      {UiFillMethod::Vertical, 1, {0, 75, 100, 100}},
  };
  for (const Case& c : cases) {
    UiQuad q = Rect(0, 0, 100, 100);
    q.type = UiImageType::Filled;
    q.fillMethod = c.method;
    q.fillOrigin = c.origin;
    q.fillAmount = 0.25f;
    UiMesh m;
    AppendUiQuad(q, 0, 0, m);
    const Extent e = ExtentOf(m);
    EXPECT_FLOAT_EQ(e.minX, c.expected.minX);
    EXPECT_FLOAT_EQ(e.minY, c.expected.minY);
    EXPECT_FLOAT_EQ(e.maxX, c.expected.maxX);
    EXPECT_FLOAT_EQ(e.maxY, c.expected.maxY);
    EXPECT_NEAR(UiMeshArea(m), 2500.0f, 1e-2f);
  }
}

TEST(UiMeshTest, RadialFillCoversTheSweptShareOfTheSquare) {
  for (float fill : {0.0f, 0.125f, 0.25f, 0.4f, 0.5f, 0.875f, 1.0f}) {
    UiQuad q = Rect(0, 0, 200, 200);
    q.type = UiImageType::Filled;
    q.fillMethod = UiFillMethod::Radial360;
    q.fillAmount = fill;
    UiMesh m;
    AppendUiQuad(q, 0, 0, m);
    // Sweeps starting at an edge's midpoint cover the square's area in proportion at every
    // multiple of 1/8; 0.4 lies between and is checked against its exact polygon below.
    if (fill != 0.4f) {
      EXPECT_NEAR(UiMeshArea(m), 40000.0f * fill, 1.0f) << fill;
    }
  }
  // A quarter from the bottom, clockwise (towards the left edge): the bottom-left quadrant.
  for (bool clockwise : {true, false}) {
    UiQuad q = Rect(0, 0, 100, 100);
    q.type = UiImageType::Filled;
    q.fillMethod = UiFillMethod::Radial360;
    q.fillOrigin = 0;
    q.fillAmount = 0.25f;
    q.fillClockwise = clockwise;
    UiMesh m;
    AppendUiQuad(q, 0, 0, m);
    const Extent e = ExtentOf(m);
    EXPECT_NEAR(UiMeshArea(m), 2500.0f, 1e-2f);
    EXPECT_FLOAT_EQ(e.maxY, 50.0f);
    EXPECT_FLOAT_EQ(clockwise ? e.maxX : e.minX, 50.0f);
  }
  // Origin at the top, 0.4 clockwise: from 90° round to -54°, past the two right corners.
  UiQuad q = Rect(0, 0, 2, 2);
  q.type = UiImageType::Filled;
  q.fillMethod = UiFillMethod::Radial360;
  q.fillOrigin = 2;
  q.fillAmount = 0.4f;
  UiMesh m;
  AppendUiQuad(q, 0, 0, m);
  // Fan: to the top-right corner (area 0.5), down the right edge to the bottom-right corner
  // (1.0), then along the bottom edge to where -54° meets it, 1 - tan(36°) short of the corner.
  const float expected = 1.5f + 0.5f * (1.0f - std::tan(36.0f * math::kDeg2Rad));
  EXPECT_NEAR(UiMeshArea(m), expected, 1e-4f);
}

TEST(UiMeshTest, NineSliceKeepsScaledBordersAndStretchesTheMiddle) {
  UiQuad q = Rect(0, 0, 200, 100);
  q.image = std::make_shared<Image>(40, 40);
  q.type = UiImageType::Sliced;
  q.border = {10, 10, 10, 10};
  q.borderScale = 2.0f;
  UiMesh m;
  AppendUiQuad(q, 40, 40, m);
  ASSERT_EQ(m.vertices.size(), 36u);  // nine boxes
  EXPECT_FLOAT_EQ(UiMeshArea(m), 20000.0f);
  // The bottom-left box is 20 × 20 pixels showing the image's 10 × 10 corner.
  const UiVertex* corner = &m.vertices[0];
  EXPECT_EQ(corner[0].position, Vector2(0, 0));
  EXPECT_EQ(corner[2].position, Vector2(20, 20));
  EXPECT_FLOAT_EQ(corner[0].uv.y, 1.0f);
  EXPECT_FLOAT_EQ(corner[2].uv.x, 0.25f);
  EXPECT_FLOAT_EQ(corner[2].uv.y, 0.75f);
  // Borders larger than the widget shrink to fit.
  q = Rect(0, 0, 30, 30);
  q.image = std::make_shared<Image>(40, 40);
  q.type = UiImageType::Sliced;
  q.border = {20, 20, 20, 20};
  m.Clear();
  AppendUiQuad(q, 40, 40, m);
  EXPECT_FLOAT_EQ(UiMeshArea(m), 900.0f);
  EXPECT_FLOAT_EQ(ExtentOf(m).maxX, 30.0f);
}

TEST(UiMeshTest, RotatedCornersCarryTheShape) {
  UiQuad q;
  q.corners[0] = {100, 0};
  q.corners[1] = {200, 100};
  q.corners[2] = {100, 200};
  q.corners[3] = {0, 100};
  q.type = UiImageType::Filled;
  q.fillMethod = UiFillMethod::Horizontal;
  q.fillAmount = 0.5f;
  UiMesh m;
  AppendUiQuad(q, 0, 0, m);
  EXPECT_NEAR(UiMeshArea(m), 10000.0f, 1e-2f);  // half of the 141 × 141 diamond
  EXPECT_EQ(m.vertices[1].position, Vector2(150, 50));
}

}  // namespace
}  // namespace sc
