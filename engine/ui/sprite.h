#pragma once
// A picture for the interface: a region of an RGBA image, with optional nine-slice borders.
#include <memory>
#include <string>

#include "engine/core/image.h"
#include "engine/core/math.h"
#include "engine/ui/ui_draw_list.h"

namespace sc {

struct Sprite {
  std::string name;
  ImagePtr image;
  // Region of the image in pixels, y from the top; empty (zero size) means the whole image.
  UiRect rect;
  // Nine-slice borders in image pixels: left, bottom, right, top.
  Vector4 border{0.0f};

  // Width and height of the region in pixels (the whole image when rect is empty).
  Vector2 size() const {
    if (rect.width > 0 && rect.height > 0) return {rect.width, rect.height};
    return image ? Vector2(static_cast<float>(image->width), static_cast<float>(image->height)) : Vector2(0.0f);
  }
};

using SpritePtr = std::shared_ptr<const Sprite>;

inline SpritePtr MakeSprite(ImagePtr image, std::string name = {}, Vector4 border = Vector4(0.0f)) {
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->image = std::move(image);
  s->border = border;
  return s;
}

}  // namespace sc
