#pragma once
// Draws anti-aliased shapes into an RGBA image. Shapes are signed distance functions in pixels
// (negative inside), so outlines, glows and soft shadows are the same shape grown or blurred.
// Coordinates are pixels from the image's top-left corner, y down; angles in degrees from +x
// toward +y (clockwise on screen).
#include <functional>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/math.h"

namespace content {

using Sdf = std::function<float(float x, float y)>;
using Paint = std::function<sc::Color(float x, float y)>;

namespace shapes {
Sdf Circle(float cx, float cy, float r);
Sdf Ring(float cx, float cy, float r, float halfWidth);
// Part of a ring between two angles, with round ends.
Sdf Arc(float cx, float cy, float r, float halfWidth, float fromDegrees, float toDegrees);
Sdf RoundRect(float x, float y, float w, float h, float radius);
// A stroke between two points with round caps.
Sdf Segment(float x0, float y0, float x1, float y1, float halfWidth);
// Any simple polygon (convex or not).
Sdf Polygon(std::vector<sc::Vector2> points);
Sdf Star(float cx, float cy, float outer, float inner, int points = 5, float rotationDegrees = -90.0f);
Sdf Heart(float cx, float cy, float size);
Sdf Union(Sdf a, Sdf b);
Sdf Union(std::vector<Sdf> parts);
Sdf Subtract(Sdf from, Sdf cut);
Sdf Intersect(Sdf a, Sdf b);
Sdf Grow(Sdf s, float by);  // negative shrinks
Sdf Outside(Sdf s);         // everything but the shape
}  // namespace shapes

class Painter {
 public:
  explicit Painter(sc::Image& image) : image_(image) {}

  // Blends `color` over the image where the shape lies; `soft` widens the edge (blur, pixels).
  void Fill(const Sdf& shape, const sc::Color& color, float soft = 1.0f);
  // The same with a colour per pixel (its alpha multiplies the coverage).
  void Fill(const Sdf& shape, const Paint& paint, float soft = 1.0f);
  // A shape as icons are drawn: soft drop shadow, dark outline, then the body colour.
  void Icon(const Sdf& shape, const sc::Color& body, float outline = 4.0f);

  int width() const { return image_.width; }
  int height() const { return image_.height; }

 private:
  void Blend(int x, int y, const sc::Color& c, float coverage);
  sc::Image& image_;
};

// Colours and gradients.
sc::Color WithAlpha(const sc::Color& c, float a);
Paint VerticalGradient(float y0, float y1, const sc::Color& top, const sc::Color& bottom);
Paint RadialGradient(float cx, float cy, float r0, float r1, const sc::Color& inner, const sc::Color& outer);

}  // namespace content
