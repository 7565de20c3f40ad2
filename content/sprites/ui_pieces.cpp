/*
 * Draws the panels, buttons, bars, slider handle, vignette and minimap pieces. Each function makes
 * a new image, layers shapes on it from back to front and returns it with its nine-slice border,
 * which stays zero for pictures that are not sliced. Nothing is shared between calls. Coordinates
 * are pixels with y growing downwards, so a larger y is lower in the picture.
 */
#include <cmath>
#include <memory>

#include "content/sprites/painter.h"
#include "content/sprites/sprite_drawings.h"

namespace content::drawings {
namespace {

using sc::Color;
namespace sh = shapes;

sc::ImagePtr NewImage(int w, int h) { return std::make_shared<sc::Image>(w, h); }

}  // namespace

// The edge is a full rounded shape that the fill then covers except for a 3 pixel rim; the inner
// radius is 28 - 3 = 25 so that the rim keeps its width round the corners.
Drawn Panel(bool light) {
  auto img = NewImage(128, 128);
  Painter p(*img);
  const Color fill = light ? Color(0.95f, 0.95f, 0.92f, 0.96f) : Color(0.07f, 0.09f, 0.11f, 0.84f);
  const Color edge = light ? Color(0.3f, 0.3f, 0.32f, 0.6f) : Color(1.0f, 1.0f, 1.0f, 0.28f);
  p.Fill(sh::RoundRect(2, 2, 124, 124, 28), edge);
  p.Fill(sh::RoundRect(5, 5, 118, 118, 25), fill);
  // The corners end 2 + 28 = 30 pixels in, so a border of 36 keeps them whole and only straight
  // edges stretch.
  return {img, sc::Vector4(36.0f)};
}

Drawn Button() {
  auto img = NewImage(192, 96);
  Painter p(*img);
  p.Fill(sh::RoundRect(2, 6, 188, 88, 24), Color(0.0f, 0.0f, 0.0f, 0.45f));  // lip below
  p.Fill(sh::RoundRect(2, 2, 188, 86, 24), Color(0.15f, 0.15f, 0.17f, 0.9f));
  p.Fill(sh::RoundRect(5, 5, 182, 80, 21), VerticalGradient(5, 85, Color(1, 1, 1, 1), Color(0.8f, 0.8f, 0.84f, 1)));
  p.Fill(sh::RoundRect(12, 9, 168, 26, 13), Color(1, 1, 1, 0.35f));  // sheen
  // The bottom border is larger than the top one to take in the lip: it starts at row 96 - 34 =
  // 62, above the body's lower corners, which begin at 88 - 24 = 64.
  return {img, sc::Vector4(32.0f, 34.0f, 32.0f, 30.0f)};
}

Drawn RoundButton() {
  auto img = NewImage(128, 128);
  Painter p(*img);
  p.Fill(sh::Circle(64, 68, 60), Color(0, 0, 0, 0.45f));
  p.Fill(sh::Circle(64, 64, 60), Color(0.15f, 0.15f, 0.17f, 0.9f));
  p.Fill(sh::Circle(64, 64, 56), VerticalGradient(8, 120, Color(1, 1, 1, 1), Color(0.8f, 0.8f, 0.84f, 1)));
  // The highlight is the overlap of two discs, so it is confined to the upper part of the face,
  // from row 16 to row 60.
  p.Fill(sh::Intersect(sh::Circle(64, 64, 48), sh::Circle(64, 20, 40)), Color(1, 1, 1, 0.3f));
  return {img, {}};
}

Drawn Circle(bool outline) {
  auto img = NewImage(128, 128);
  Painter p(*img);
  p.Fill(outline ? sh::Ring(64, 64, 58, 4) : sh::Circle(64, 64, 62), Color::White());
  return {img, {}};
}

Drawn Glow() {
  auto img = NewImage(128, 128);
  Painter p(*img);
  // The gradient reaches zero alpha exactly at the disc's radius, so no edge shows.
  p.Fill(sh::Circle(64, 64, 64), RadialGradient(64, 64, 0, 64, Color(1, 1, 1, 1), Color(1, 1, 1, 0)));
  return {img, {}};
}

Drawn Bar(bool fill, int height) {
  const float h = static_cast<float>(height), r = 0.5f * h;
  auto img = NewImage(64, height);
  Painter p(*img);
  if (fill) {
    p.Fill(sh::RoundRect(1, 1, 62, h - 2, r - 1), VerticalGradient(0, h, Color(1, 1, 1, 1), Color(0.78f, 0.78f, 0.8f, 1)));
    p.Fill(sh::RoundRect(r * 0.5f, 3, 64 - r, h * 0.3f, h * 0.15f), Color(1, 1, 1, 0.4f));
  } else {
    p.Fill(sh::RoundRect(0, 0, 64, h, r), Color(1, 1, 1, 0.3f));
    p.Fill(sh::RoundRect(2, 2, 60, h - 4, r - 2), Color(0.02f, 0.03f, 0.04f, 0.65f));
  }
  // One pixel less than the end radius leaves a middle to stretch: at height 32 the border is 15,
  // which leaves 2 rows and 34 columns.
  return {img, sc::Vector4(r - 1.0f, r - 1.0f, r - 1.0f, r - 1.0f)};
}

Drawn SliderHandle() {
  auto img = NewImage(96, 96);
  Painter p(*img);
  p.Icon(sh::Circle(48, 48, 36), Color::White(), 4.0f);
  p.Fill(sh::Circle(48, 48, 14), Color(0.75f, 0.75f, 0.78f, 1));
  return {img, {}};
}

Drawn Vignette() {
  auto img = NewImage(256, 256);
  Painter p(*img);
  // A distance of -1 everywhere counts as inside, so the whole picture is filled. The outer radius
  // of 182 lies just beyond the corners, which are about 181 from the centre.
  p.Fill([](float, float) { return -1.0f; }, RadialGradient(128, 128, 70, 182, Color(0, 0, 0, 0), Color(0, 0, 0, 0.85f)));
  return {img, {}};
}

Drawn MiniMapFrame() {
  auto img = NewImage(256, 256);
  Painter p(*img);
  p.Fill(sh::Ring(128, 128, 120, 7), Color(0, 0, 0, 0.5f), 4.0f);
  p.Fill(sh::Ring(128, 128, 120, 4), Color(0.95f, 0.95f, 0.9f, 1));
  // The angle goes up by a quarter turn each time, which puts a tick on each of the four sides,
  // from radius 104 to 114.
  for (int i = 0; i < 4; ++i) {  // compass ticks
    const float a = static_cast<float>(i) * 1.5708f;
    p.Fill(sh::Segment(128 + 104 * std::cos(a), 128 + 104 * std::sin(a), 128 + 114 * std::cos(a),
                       128 + 114 * std::sin(a), 2.5f),
           Color(0.95f, 0.95f, 0.9f, 1));
  }
  return {img, {}};
}

Drawn MiniMapMarker() {
  auto img = NewImage(32, 32);
  Painter p(*img);
  p.Fill(sh::Circle(16, 16, 13), Color(1, 1, 1, 1));
  p.Fill(sh::Circle(16, 16, 10), Color(0.9f, 0.12f, 0.1f, 1));
  return {img, {}};
}

Drawn MiniMapPlayer() {
  auto img = NewImage(48, 48);
  Painter p(*img);
  // The tip is at the top and the notch at (24, 33) lies above the two tails, so the unrotated
  // arrow points up.
  p.Icon(sh::Polygon({{24, 4}, {42, 42}, {24, 33}, {6, 42}}), Color(0.3f, 0.85f, 1.0f, 1), 2.5f);
  return {img, {}};
}

}  // namespace content::drawings
