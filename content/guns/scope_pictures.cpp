#include "content/guns/scope_pictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/core/image.h"

namespace content {
namespace {

// Coverage of a pixel by a shape whose signed distance (pixels, negative inside) is d.
float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

float Smoothstep(float a, float b, float x) {
  const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// A bar along x at height y = 0 covering a <= |x| <= b (both sides), half thickness h.
float BarX(float x, float y, float h, float a, float b) {
  return std::max(std::abs(y) - h, std::max(a - std::abs(x), std::abs(x) - b));
}
float BarY(float x, float y, float h, float a, float b) { return BarX(y, x, h, a, b); }
float Length(float x, float y) { return std::sqrt(x * x + y * y); }
float Dot(float x, float y, float cx, float cy, float r) { return Length(x - cx, y - cy) - r; }

struct Ink {
  float black = 1e9f;  // signed distance to the black reticle
  float lit = 1e9f;    // to the illuminated (red) parts
};

// The reticle at (x, y) pixels from the centre (y down), lens radius R, fine line half width t.
Ink Reticle(ScopeStyle style, float x, float y, float R, float t, float thick) {
  Ink ink;
  float& d = ink.black;
  switch (style) {
    case ScopeStyle::Crosshair:
      d = std::min(BarX(x, y, t, 0, R), BarY(x, y, t, 0, R));
      break;
    case ScopeStyle::Duplex: {
      const float inner = 0.32f * R;
      d = std::min({BarX(x, y, t, 0, inner), BarY(x, y, t, 0, inner), BarX(x, y, thick, inner, R),
                    BarY(x, y, thick, inner, R)});
      break;
    }
    case ScopeStyle::MilDot:
      d = std::min(BarX(x, y, t, 0, R), BarY(x, y, t, 0, R));
      for (int k = 1; k <= 5; ++k) {
        const float o = k * 0.075f * R;
        for (float s : {-1.0f, 1.0f}) d = std::min({d, Dot(x, y, s * o, 0, 3.0f * t), Dot(x, y, 0, s * o, 3.0f * t)});
      }
      break;
    case ScopeStyle::German: {
      // Posts left, right and below; the lower one tapers to a point just under the centre.
      const float tip = 0.02f * R;
      float post;
      if (y < tip) {
        post = Length(x, y - tip);
      } else {
        const float w = thick * std::clamp((y - tip) / (0.25f * R), 0.0f, 1.0f);
        post = std::abs(x) - std::max(w, 0.3f);
      }
      d = std::min({BarX(x, y, t, 0, R), BarX(x, y, thick, 0.3f * R, R), post});
      break;
    }
    case ScopeStyle::Ranging: {
      d = std::min(BarX(x, y, t, 0, R), BarY(x, y, t, 0, R));
      // Hold-over bars below the centre, shorter with each step, and ticks along the horizon.
      for (int k = 1; k <= 4; ++k) d = std::min(d, BarX(x, y - k * 0.08f * R, t, 0, (0.105f - 0.015f * k) * R));
      for (int k = 1; k <= 6; ++k) d = std::min(d, BarY(x - k * 0.1f * R, y, t, 0, 0.015f * R));
      for (int k = 1; k <= 6; ++k) d = std::min(d, BarY(x + k * 0.1f * R, y, t, 0, 0.015f * R));
      ink.lit = Dot(x, y, 0, 0, std::max(2.5f * t, 0.004f * R));
      d = std::max(d, -ink.lit);  // the dot shows through the cross
      break;
    }
    case ScopeStyle::Circle: {
      const float ring = 0.1f * R, post = 0.65f * R;
      d = std::min({std::abs(Length(x, y) - ring) - t, BarX(x, y, t, ring, post), BarY(x, y, t, ring, post),
                    BarX(x, y, thick, post, R), BarY(x, y, thick, post, R)});
      ink.lit = Dot(x, y, 0, 0, std::max(2.2f * t, 0.004f * R));
      break;
    }
  }
  return ink;
}

const char* StyleName(ScopeStyle style) {
  switch (style) {
    case ScopeStyle::Crosshair: return "Scope_Crosshair";
    case ScopeStyle::Duplex: return "Scope_Duplex";
    case ScopeStyle::MilDot: return "Scope_MilDot";
    case ScopeStyle::German: return "Scope_German";
    case ScopeStyle::Ranging: return "Scope_Ranging";
    case ScopeStyle::Circle: return "Scope_Circle";
  }
  return "Scope";
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

sc::SpritePtr DrawScopePicture(ScopeStyle style, bool xray, int size) {
  auto img = std::make_shared<sc::Image>(size, size);
  const float c = size * 0.5f, R = c - 2.0f;
  const float t = std::max(0.6f, size / 900.0f), thick = size * 0.011f;
  const float xrayRing = 0.935f * R, xrayHalf = std::max(1.0f, 0.004f * R);
  // Every reticle is symmetric about the vertical line: draw the left half and mirror it.
  const int half = (size + 1) / 2;
  for (int py = 0; py < size; ++py)
    for (int px = 0; px < half; ++px) {
      const float x = px + 0.5f - c, y = py + 0.5f - c, dist = Length(x, y);
      uint8_t* p = img->pixel(px, py);
      const float outside = Coverage(R - dist);
      if (outside >= 1.0f) {
        p[3] = 255;  // black beyond the lens (the image starts zeroed)
        continue;
      }
      // Layers from the back: the lens darkening to its rim, the x-ray ring, the reticle.
      float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.9f * Smoothstep(0.8f * R, R, dist);
      auto over = [&](float cr, float cg, float cb, float ca) {
        const float na = ca + a * (1.0f - ca);
        if (na <= 0.0f) return;
        r = (cr * ca + r * a * (1.0f - ca)) / na;
        g = (cg * ca + g * a * (1.0f - ca)) / na;
        b = (cb * ca + b * a * (1.0f - ca)) / na;
        a = na;
      };
      if (xray) over(0.15f, 0.75f, 0.8f, 0.7f * Coverage(std::abs(dist - xrayRing) - xrayHalf));
      const Ink ink = Reticle(style, x, y, R, t, thick);
      over(0.02f, 0.02f, 0.02f, 0.95f * Coverage(ink.black));
      over(0.95f, 0.12f, 0.06f, Coverage(ink.lit));
      over(0.0f, 0.0f, 0.0f, outside);
      p[0] = Byte(r);
      p[1] = Byte(g);
      p[2] = Byte(b);
      p[3] = Byte(a);
    }
  for (int py = 0; py < size; ++py)
    for (int px = half; px < size; ++px) std::copy_n(img->pixel(size - 1 - px, py), 4, img->pixel(px, py));
  img->version = 1;
  return sc::MakeSprite(img, StyleName(style));
}

}  // namespace

sc::SpritePtr ScopePicture(ScopeStyle style, bool xray, int size) {
  size = std::max(size, 16);
  // Pictures are never changed once drawn, so every scene load shares them.
  static std::map<std::tuple<ScopeStyle, bool, int>, sc::SpritePtr> cache;
  sc::SpritePtr& picture = cache[{style, xray, size}];
  if (!picture) picture = DrawScopePicture(style, xray, size);
  return picture;
}

sc::SpritePtr ScopePicture(const GunSpec& gun, int size) { return ScopePicture(gun.scope, gun.hasXRayScope(), size); }

std::vector<sc::SpritePtr> ScopePictures(const GunCatalogue& catalogue, int size) {
  std::vector<sc::SpritePtr> out;
  for (const GunSpec& gun : catalogue.snipers) out.push_back(ScopePicture(gun, size));
  return out;
}

}  // namespace content
