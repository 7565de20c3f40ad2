/*
 * Cuts a quad into triangles and appends them to a shared mesh. Shapes are worked out in two unit
 * squares, one for the widget and one for the source picture, and a Mapping turns both into screen
 * positions and uvs only when vertices are written. AppendUiQuad builds that Mapping and picks the
 * shape; boxes and radial fans both end in EmitPolygon. Earlier mesh contents stay as they are,
 * because new indices are offset by the vertex count found on entry.
 */
#include "engine/render/ui_mesh.h"

#include <algorithm>
#include <cmath>

namespace sc {
namespace {

// Maps rect-space points (0..1 across the widget from its bottom-left) to the screen and
// source-space points (0..1 across the source rect from its bottom-left) to texture uvs.
struct Mapping {
  Vector2 origin, axisU, axisV;
  Vector2 uvOrigin, uvU, uvV;
  Color color;
  Vector2 Position(Vector2 p) const { return origin + axisU * p.x + axisV * p.y; }
  Vector2 Uv(Vector2 s) const { return uvOrigin + uvU * s.x + uvV * s.y; }
};

// Fans out from point 0, so each outline point must be visible from it: a convex shape, or a
// radial one that starts at its centre. src needs a point for each point in rect. Five points give
// the triangles 0-1-2, 0-2-3 and 0-3-4.
void EmitPolygon(const Mapping& m, const std::vector<Vector2>& rect, const std::vector<Vector2>& src, UiMesh& out) {
  if (rect.size() < 3) return;
  const auto base = static_cast<uint32_t>(out.vertices.size());
  for (size_t i = 0; i < rect.size(); ++i) out.vertices.push_back({m.Position(rect[i]), m.Uv(src[i]), m.color});
  for (uint32_t i = 1; i + 1 < rect.size(); ++i) out.indices.insert(out.indices.end(), {base, base + i, base + i + 1});
}

// A rect-space box [x0,x1]×[y0,y1] with its source box.
void EmitBox(const Mapping& m, Vector2 r0, Vector2 r1, Vector2 s0, Vector2 s1, UiMesh& out) {
  // Slices without a border and fills of zero end here, so callers need not test for them.
  if (r1.x - r0.x <= 0 || r1.y - r0.y <= 0) return;
  EmitPolygon(m, {{r0.x, r0.y}, {r1.x, r0.y}, {r1.x, r1.y}, {r0.x, r1.y}},
              {{s0.x, s0.y}, {s1.x, s0.y}, {s1.x, s1.y}, {s0.x, s1.y}}, out);
}

// Where a ray from the square's centre at `angle` (radians, 0 = right, counter-clockwise)
// leaves the unit square.
Vector2 SquareEdge(float angle) {
  const Vector2 d(std::cos(angle), std::sin(angle));
  // Stretches the longer component to 0.5. Angle 0 gives (1, 0.5); 45 degrees gives t = 0.707 and
  // the corner (1, 1). The longer component of a unit vector is at least 0.707, so the division is
  // sound.
  const float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
  return Vector2(0.5f) + d * t;
}

// Builds a fan around the centre. From the bottom, clockwise, with a fill of 0.25, the points are
// the centre, (0.5, 0), the corner (0, 0) and (0, 0.5): the bottom-left quarter. A clockwise sweep
// lists its points clockwise, the reverse of EmitBox.
void EmitRadial(const Mapping& m, const UiQuad& q, UiMesh& out) {
  const float fill = math::Clamp01(q.fillAmount);
  if (fill <= 0) return;
  if (fill >= 1) {
    EmitBox(m, {0, 0}, {1, 1}, {0, 0}, {1, 1}, out);
    return;
  }
  static const float kStart[4] = {-0.5f * math::kPi, 0.0f, 0.5f * math::kPi, math::kPi};  // bottom, right, top, left
  const float start = kStart[std::clamp(q.fillOrigin, 0, 3)];
  const float sweep = 2.0f * math::kPi * fill * (q.fillClockwise ? -1.0f : 1.0f);
  // Boundary points: the start, every square corner strictly inside the sweep, the end.
  std::vector<float> angles{start};
  const float corners[4] = {0.25f * math::kPi, 0.75f * math::kPi, 1.25f * math::kPi, 1.75f * math::kPi};
  std::vector<float> inside;
  for (float c : corners) {
    // Corner angle expressed as an offset in the sweep direction, in [0, 2π).
    float offset = (c - start) * (q.fillClockwise ? -1.0f : 1.0f);
    offset = std::fmod(offset, 2.0f * math::kPi);
    if (offset < 0) offset += 2.0f * math::kPi;
    // A corner that coincides with the start or end would repeat a point and add an empty
    // triangle.
    if (offset > 1e-5f && offset < std::fabs(sweep) - 1e-5f) inside.push_back(offset);
  }
  std::sort(inside.begin(), inside.end());
  for (float o : inside) angles.push_back(start + o * (q.fillClockwise ? -1.0f : 1.0f));
  angles.push_back(start + sweep);
  std::vector<Vector2> poly{Vector2(0.5f)};
  for (float a : angles) poly.push_back(SquareEdge(a));
  // The same points serve as source, so the picture is uncovered in place, not stretched.
  EmitPolygon(m, poly, poly, out);
}

}  // namespace

void AppendUiQuad(const UiQuad& q, int imageWidth, int imageHeight, UiMesh& out) {
  Mapping m;
  // Corners 0, 1 and 3 are bottom-left, bottom-right and top-left. Corner 2 is not read: the quad
  // is taken as a parallelogram.
  m.origin = q.corners[0];
  m.axisU = q.corners[1] - q.corners[0];
  m.axisV = q.corners[3] - q.corners[0];
  m.color = q.color;
  const bool hasImage = q.image && imageWidth > 0 && imageHeight > 0;
  UiRect src = q.source;
  if (hasImage && (src.width <= 0 || src.height <= 0))
    src = UiRect{0, 0, static_cast<float>(imageWidth), static_cast<float>(imageHeight)};
  if (hasImage) {
    const float w = static_cast<float>(imageWidth), h = static_cast<float>(imageHeight);
    // Source bottom-left is at pixel row src.y + src.height from the top.
    m.uvOrigin = {src.x / w, (src.y + src.height) / h};
    m.uvU = {src.width / w, 0};
    m.uvV = {0, -src.height / h};
  } else {
    m.uvOrigin = {0, 0};
    m.uvU = {1, 0};
    m.uvV = {0, 1};
  }

  switch (q.type) {
    case UiImageType::Simple:
      EmitBox(m, {0, 0}, {1, 1}, {0, 0}, {1, 1}, out);
      return;
    case UiImageType::Sliced: {
      const float width = glm::length(m.axisU), height = glm::length(m.axisV);
      if (!hasImage || width <= 0 || height <= 0) {
        EmitBox(m, {0, 0}, {1, 1}, {0, 0}, {1, 1}, out);
        return;
      }
      const Vector4 b = q.border;  // left, bottom, right, top (image pixels)
      float l = b.x * q.borderScale, bo = b.y * q.borderScale, r = b.z * q.borderScale, t = b.w * q.borderScale;
      // Borders wider than the widget shrink together.
      if (l + r > width && l + r > 0) {
        // Borders of 30 and 10 on a width of 20 become 15 and 5, which leaves the middle column no
        // width.
        const float s = width / (l + r);
        l *= s;
        r *= s;
      }
      if (bo + t > height && bo + t > 0) {
        const float s = height / (bo + t);
        bo *= s;
        t *= s;
      }
      // Scaled borders cut the widget and unscaled ones the source. With borders of 10, a scale of
      // 2, a width of 100 and a source 40 wide, rx is 0, 0.2, 0.8, 1 and sx is 0, 0.25, 0.75, 1.
      const float rx[4] = {0, l / width, 1 - r / width, 1};
      const float ry[4] = {0, bo / height, 1 - t / height, 1};
      const float sx[4] = {0, b.x / src.width, 1 - b.z / src.width, 1};
      const float sy[4] = {0, b.y / src.height, 1 - b.w / src.height, 1};
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
          EmitBox(m, {rx[i], ry[j]}, {rx[i + 1], ry[j + 1]}, {sx[i], sy[j]}, {sx[i + 1], sy[j + 1]}, out);
      return;
    }
    case UiImageType::Filled: {
      // Both boxes are cut alike, so the picture keeps its size. Origin 1 fills from the right or
      // top: f = 0.25 covers 0.75 to 1.
      const float f = math::Clamp01(q.fillAmount);
      switch (q.fillMethod) {
        case UiFillMethod::Horizontal:
          if (q.fillOrigin == 1)
            EmitBox(m, {1 - f, 0}, {1, 1}, {1 - f, 0}, {1, 1}, out);
          else
            EmitBox(m, {0, 0}, {f, 1}, {0, 0}, {f, 1}, out);
          return;
        case UiFillMethod::Vertical:
          if (q.fillOrigin == 1)
            EmitBox(m, {0, 1 - f}, {1, 1}, {0, 1 - f}, {1, 1}, out);
          else
            EmitBox(m, {0, 0}, {1, f}, {0, 0}, {1, f}, out);
          return;
        case UiFillMethod::Radial360:
          EmitRadial(m, q, out);
          return;
      }
    }
  }
}

void AppendUiRect(const UiRect& r, const Vector2& uv0, const Vector2& uv1, const Color& c, UiMesh& out) {
  const auto base = static_cast<uint32_t>(out.vertices.size());
  // y grows upwards here, so the bottom corners take uv1.y and the top ones uv0.y.
  out.vertices.push_back({{r.x, r.y}, {uv0.x, uv1.y}, c});
  out.vertices.push_back({{r.x + r.width, r.y}, {uv1.x, uv1.y}, c});
  out.vertices.push_back({{r.x + r.width, r.y + r.height}, {uv1.x, uv0.y}, c});
  out.vertices.push_back({{r.x, r.y + r.height}, {uv0.x, uv0.y}, c});
  out.indices.insert(out.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// firstIndex counts indices, not triangles, and must fall on a triangle's start. The absolute
// value makes both windings count; overlaps count twice.
float UiMeshArea(const UiMesh& m, size_t firstIndex) {
  float area = 0;
  for (size_t i = firstIndex; i + 2 < m.indices.size(); i += 3) {
    const Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                  c = m.vertices[m.indices[i + 2]].position;
    area += 0.5f * std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
  }
  return area;
}

}  // namespace sc
