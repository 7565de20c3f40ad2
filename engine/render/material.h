#pragma once
// How a surface is shaded: the shader kind, a colour, an optional texture and the draw order.
#include <memory>
#include <string>

#include "engine/core/image.h"
#include "engine/core/math.h"

namespace sc {

enum class ShaderKind {
  Lit,       // one directional light + ambient + fog
  Unlit,     // colour × texture × vertex colour, fogged
  XRay,      // translucent, brighter at grazing angles (the x-ray view's bodies)
  Particle,  // soft round sprites, alpha blended, no depth writes
  Decal,     // drawn over the surface it lies on
};

namespace render_queue {
inline constexpr int kBackground = 1000;
inline constexpr int kGeometry = 2000;
inline constexpr int kTransparent = 3000;  // from here on: blended, back to front
inline constexpr int kOverlay = 4000;      // from here on: after the camera's image effects, unfogged
}  // namespace render_queue

struct Material {
  std::string name;
  ShaderKind shader = ShaderKind::Lit;
  Color color = Color::White();
  ImagePtr texture;           // multiplied in when set
  bool vertexColors = true;   // multiply by the mesh's vertex colours
  bool doubleSided = false;   // draw back faces too (leaves, sails)
  int renderQueue = -1;       // -1: the shader kind's default
  Color emission{0, 0, 0, 1}; // added after lighting (glowing organs, pulsing weak points)

  int queue() const;
  bool transparent() const { return queue() >= render_queue::kTransparent; }

  static std::shared_ptr<Material> Make(ShaderKind kind, const Color& color = Color::White());
  static std::shared_ptr<Material> Lit(const Color& color = Color::White()) { return Make(ShaderKind::Lit, color); }
  static std::shared_ptr<Material> Unlit(const Color& color = Color::White()) { return Make(ShaderKind::Unlit, color); }
  // The x-ray body: a light translucent blue unless told otherwise.
  static std::shared_ptr<Material> XRay(const Color& color = Color(0.35f, 0.65f, 1.0f, 0.55f)) {
    return Make(ShaderKind::XRay, color);
  }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace sc
