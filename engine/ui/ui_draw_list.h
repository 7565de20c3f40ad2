#pragma once
// What the user interface asks the renderer to draw this frame, back to front.
// Coordinates are screen pixels from the bottom-left corner (y up).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/math.h"

namespace sc {

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom-left corner
};

enum class UiImageType { Simple, Sliced, Filled };
enum class UiFillMethod { Horizontal, Vertical, Radial360 };
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

struct UiQuad {
  // Corners bottom-left, bottom-right, top-right, top-left (the widget's rect after its
  // rotation and scale). The rect maps affinely onto them.
  Vector2 corners[4];
  ImagePtr image;  // null: plain colour
  // Source rectangle in the image, pixels, y from the top; empty means the whole image.
  UiRect source;
  // Nine-slice borders in image pixels (left, bottom, right, top), used when Sliced; the
  // border size on screen is border * borderScale.
  Vector4 border{0.0f};
  float borderScale = 1.0f;
  Color color;
  UiImageType type = UiImageType::Simple;
  UiFillMethod fillMethod = UiFillMethod::Horizontal;
  // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from
  // the top. Radial360: 0 starts at the bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  float fillAmount = 1.0f;
  bool fillClockwise = true;
  std::optional<UiRect> clip;  // scissor rectangle (scroll views)
};

struct UiText {
  UiRect rect;                 // the label's rect on screen (axis aligned)
  std::string text;            // UTF-8, '\n' breaks lines
  float pixelSize = 24.0f;     // font size on screen, pixels
  Color color;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;            // wrap words at the rect's width
  bool outline = true;         // a dark outline for legibility
  Color outlineColor{0, 0, 0, 0.8f};
  bool bold = false;
  std::optional<UiRect> clip;
};

struct UiDrawList {
  struct Item {
    enum class Kind { Quad, Text } kind;
    size_t index;  // into quads or texts
  };
  std::vector<UiQuad> quads;
  std::vector<UiText> texts;
  std::vector<Item> order;  // back to front

  void Add(UiQuad q) {
    order.push_back({Item::Kind::Quad, quads.size()});
    quads.push_back(std::move(q));
  }
  void Add(UiText t) {
    order.push_back({Item::Kind::Text, texts.size()});
    texts.push_back(std::move(t));
  }
  void Clear() {
    quads.clear();
    texts.clear();
    order.clear();
  }
};

}  // namespace sc
