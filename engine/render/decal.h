#pragma once
// A mark lying on a surface (bullet hole, blood splat): a quad in its object's XZ plane, facing
// the object's up axis, so turning world up onto a hit normal lays it on the hit surface.
// With a lifetime it fades over its last fadeTime seconds and then destroys its object.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/image.h"
#include "engine/core/math.h"

namespace sc {

enum class DecalShape { Splat, Hole, Square };

class Decal : public Component {
 public:
  Decal();
  ~Decal() override;

  Vector2 size{0.25f, 0.25f};  // metres along the object's X and Z
  Color color{0.06f, 0.04f, 0.03f, 0.9f};
  ImagePtr texture;                     // null: the procedural shape
  DecalShape shape = DecalShape::Hole;  // used without a texture
  float lifetime = 0.0f;                // seconds; 0 stays for good
  float fadeTime = 1.0f;

  // Puts the decal's object at `point`, turning world up onto `normal`.
  void PlaceOn(const Vector3& point, const Vector3& normal);

  float age() const { return age_; }
  // Opacity multiplier from the fade, 0..1.
  float fade() const;

  void Update() override;
  static const std::vector<Decal*>& All();

 private:
  float age_ = 0.0f;
  bool expired_ = false;
};

}  // namespace sc
