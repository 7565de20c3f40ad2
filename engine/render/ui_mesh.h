#pragma once
// Turns user-interface quads into triangles: simple and nine-slice sprites, horizontal,
// vertical and radial fills, mapped onto the quad's (possibly rotated) corners.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_draw_list.h"

namespace sc {

struct UiVertex {
  Vector2 position;  // screen pixels, bottom-left origin
  Vector2 uv;        // texture coordinates, v = 0 at the image's top row
  Color color;
  // Glyphs: x = 1 samples a distance field (0: a picture), y = the outline's width in distance
  // units (0: none), drawn in outlineColor. Per vertex, so text and pictures share a draw.
  Vector2 glyph{0.0f};
  Color outlineColor{0.0f, 0.0f, 0.0f, 0.0f};
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

// Appends the triangles of q. imageWidth/Height size the source rect and the nine-slice borders
// (0 when the quad has no image: the whole quad is one plain rectangle).
void AppendUiQuad(const UiQuad& q, int imageWidth, int imageHeight, UiMesh& out);

// Appends an axis-aligned textured rectangle (text glyphs); uv0 is the texture point at the
// rect's top-left corner, uv1 at its bottom-right.
void AppendUiRect(const UiRect& r, const Vector2& uv0, const Vector2& uv1, const Color& c, UiMesh& out);

// Area of the triangles appended from `firstIndex` on (tests, coverage checks).
float UiMeshArea(const UiMesh& m, size_t firstIndex = 0);

}  // namespace sc
