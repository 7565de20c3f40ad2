#pragma once
// A promotion button: shows a picture from the promotion list and opens its address when clicked.
// The address is remote text; it opens only through Platform::OpenURL (OpenLink), which accepts
// http, https and the store scheme and refuses everything else; a link that cannot be opened
// says so on screen.
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/net/image_shrink.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_image.h"

namespace game {

class PromoApp : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  sc::Ref<sc::UiImage> _image;
  std::string _url;

  // Shows `sprite` (none when the picture failed), remembers `url` and listens to the button on
  // this object; repeated calls keep a single listener.
  void Setup(sc::SpritePtr sprite, std::string url);
  void OnClick();

  // The size the picture is shown at: its image's rect in canvas units (the 1920x1080 reference),
  // rounded up. Pictures are shrunk to it as they arrive.
  sc::ImageSize PictureSize() const;
};

}  // namespace game
