/*
 * Builds 128-pixel icons by combining signed distance shapes. Icon picks the path: a coin is
 * painted in layers with its own colours, while other kinds get one combined shape from Shape,
 * which Painter::Icon then draws with shadow, outline and a single body colour. Because the parts
 * are united before painting, the outline runs round the whole icon and not round the separate
 * pieces. Shapes have to leave a margin inside the image for that outline and shadow.
 */
#include <cmath>
#include <memory>

#include "content/sprites/painter.h"
#include "content/sprites/sprite_drawings.h"

namespace content::drawings {
namespace {

using sc::Color;
namespace sh = shapes;

constexpr float kC = 64.0f;  // centre of a 128-pixel icon

Sdf Speaker() {
  // The box ends at x = 44 and the cone starts at 40; the overlap keeps the two from showing a
  // seam.
  return sh::Union(sh::RoundRect(20, 48, 24, 32, 4), sh::Polygon({{40, 50}, {66, 28}, {66, 100}, {40, 78}}));
}

Sdf ArrowArc(float r, float from, float to) {
  // A ring part with an arrow head at its `to` end, pointing along the turn.
  const float a = to * sc::math::kDeg2Rad;
  const sc::Vector2 tip(kC + r * std::cos(a), kC + r * std::sin(a));
  const sc::Vector2 along(-std::sin(a), std::cos(a)), out(std::cos(a), std::sin(a));
  const sc::Vector2 p0 = tip + along * 20.0f, p1 = tip + out * 20.0f - along * 6.0f, p2 = tip - out * 20.0f - along * 6.0f;
  // The band stops 10 degrees early, about 6 pixels at radius 36, which is level with the base of
  // the head. Its round end is then hidden under the head instead of poking out past the point.
  return sh::Union(sh::Arc(kC, kC, r, 8, from, to - 10.0f), sh::Polygon({p0, p1, p2}));
}

Sdf Shape(IconKind kind) {
  switch (kind) {
    case IconKind::Pause: return sh::Union(sh::RoundRect(32, 28, 24, 72, 6), sh::RoundRect(72, 28, 24, 72, 6));
    // Growing a polygon rounds its corners as well as enlarging it, so the drawn triangle starts
    // at x = 40 rather than 46.
    case IconKind::Play: return sh::Grow(sh::Polygon({{46, 34}, {46, 94}, {96, 64}}), 6.0f);
    case IconKind::Retry: return ArrowArc(36, -40.0f, 250.0f);
    case IconKind::Next:
      return sh::Union(sh::Grow(sh::Polygon({{34, 36}, {34, 92}, {78, 64}}), 5.0f), sh::RoundRect(84, 30, 14, 68, 4));
    case IconKind::Home:
      // The door is cut down to y = 106, past the wall's lower edge at 104, so that it opens
      // through the bottom.
      return sh::Union(sh::Grow(sh::Polygon({{22, 60}, {64, 22}, {106, 60}}), 3.0f),
                       sh::Subtract(sh::RoundRect(34, 54, 60, 50, 4), sh::RoundRect(56, 74, 16, 32, 3)));
    case IconKind::XRay:
      return sh::Union(sh::Ring(kC, kC, 44, 6), sh::Heart(kC, kC + 2, 44));
    case IconKind::SoundOn:
      return sh::Union({Speaker(), sh::Arc(66, 64, 20, 5, -50, 50), sh::Arc(66, 64, 36, 5, -50, 50)});
    case IconKind::SoundOff:
      return sh::Union({Speaker(), sh::Segment(80, 48, 106, 80, 6), sh::Segment(80, 80, 106, 48, 6)});
    case IconKind::Lock:
      // With y down, 180 to 360 degrees is the upper half circle. It ends at x = 42 and 86,
      // exactly where the two straight legs begin.
      return sh::Union(sh::Subtract(sh::RoundRect(30, 58, 68, 50, 10),
                                    sh::Union(sh::Circle(64, 78, 8), sh::RoundRect(60, 78, 8, 18, 3))),
                       sh::Union({sh::Arc(64, 46, 22, 7, 180, 360), sh::Segment(42, 46, 42, 60, 7), sh::Segment(86, 46, 86, 60, 7)}));
    case IconKind::Star: return sh::Grow(sh::Star(kC, kC + 4, 52, 22), 2.0f);
    case IconKind::StarEmpty: {
      const Sdf star = sh::Grow(sh::Star(kC, kC + 4, 52, 22), 2.0f);
      // Removing a copy shrunk by 9 leaves a rim 9 pixels wide that lies wholly within the filled
      // star, so both stars have the same outer edge.
      return sh::Subtract(star, sh::Grow(star, -9.0f));
    }
    case IconKind::Close: return sh::Union(sh::Segment(36, 36, 92, 92, 10), sh::Segment(92, 36, 36, 92, 10));
    case IconKind::Back:
      return sh::Union(sh::Segment(48, 64, 100, 64, 10), sh::Grow(sh::Polygon({{22, 64}, {58, 30}, {58, 98}}), 3.0f));
    case IconKind::Settings: {
      std::vector<Sdf> parts{sh::Circle(kC, kC, 34)};
      for (int i = 0; i < 8; ++i) {
        // An eighth of a turn in radians. The teeth start at radius 30, inside the disc of 34, so
        // they join it without gaps.
        const float a = static_cast<float>(i) * 0.7854f;
        parts.push_back(sh::Segment(kC + 30 * std::cos(a), kC + 30 * std::sin(a), kC + 44 * std::cos(a),
                                    kC + 44 * std::sin(a), 9));
      }
      // The hole is cut after the union so that it goes through everything already joined.
      return sh::Subtract(sh::Union(std::move(parts)), sh::Circle(kC, kC, 14));
    }
    case IconKind::Reload: {
      std::vector<Sdf> rounds;
      for (int i = 0; i < 3; ++i) {
        const float x = 24.0f + 30.0f * static_cast<float>(i);
        rounds.push_back(sh::RoundRect(x, 52, 20, 52, 3));
        rounds.push_back(sh::Grow(sh::Polygon({{x + 2, 50}, {x + 18, 50}, {x + 10, 26}}), 1.5f));
      }
      return sh::Union(std::move(rounds));
    }
    case IconKind::Fire:
      return sh::Union({sh::Ring(kC, kC, 34, 5), sh::Segment(kC, 14, kC, 38, 5), sh::Segment(kC, 90, kC, 114, 5),
                        sh::Segment(14, kC, 38, kC, 5), sh::Segment(90, kC, 114, kC, 5), sh::Circle(kC, kC, 7)});
    case IconKind::Check: return sh::Union(sh::Segment(28, 66, 54, 92, 10), sh::Segment(54, 92, 102, 38, 10));
    case IconKind::Heart: return sh::Heart(kC, kC + 4, 90);
    case IconKind::Coin: return sh::Circle(kC, kC, 56);
  }
  // A kind without a case still gives a visible disc.
  return sh::Circle(kC, kC, 40);
}

Drawn CoinIcon() {
  auto img = std::make_shared<sc::Image>(128, 128);
  Painter p(*img);
  const Color gold(1.0f, 0.8f, 0.22f, 1), rim(0.78f, 0.5f, 0.08f, 1), deep(0.9f, 0.62f, 0.1f, 1);
  // Later layers cover earlier ones: shadow, rim, then a face 6 pixels smaller that leaves the rim
  // showing. The closing highlight from 200 to 250 degrees lies at the upper left, the side to
  // which the face's gradient is also shifted.
  p.Fill(sh::Circle(kC, kC + 3, 58), Color(0, 0, 0, 0.35f), 3.0f);
  p.Fill(sh::Circle(kC, kC, 58), rim);
  p.Fill(sh::Circle(kC, kC, 52), RadialGradient(48, 44, 0, 70, Color(1.0f, 0.92f, 0.5f, 1), gold));
  p.Fill(sh::Ring(kC, kC, 44, 2.5f), deep);
  p.Fill(sh::Star(kC, kC + 3, 30, 13), deep);
  p.Fill(sh::Arc(kC, kC, 47, 3, 200, 250), Color(1, 1, 1, 0.6f));
  return {img, {}};
}

}  // namespace

Drawn Icon(IconKind kind) {
  // Must come before the general path, which would paint the coin in one flat colour.
  if (kind == IconKind::Coin) return CoinIcon();
  auto img = std::make_shared<sc::Image>(128, 128);
  Painter p(*img);
  const Color body = kind == IconKind::Star ? Color(1.0f, 0.82f, 0.2f, 1) : Color::White();
  p.Icon(Shape(kind), body);
  return {img, {}};
}

}  // namespace content::drawings
