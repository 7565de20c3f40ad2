/*
 * Ties a picture and an address to a button: Setup stores both and binds OnClick, which hands the
 * address to OpenLink. PictureSize works from the layout, not from the sprite, so it can be asked
 * before a picture is there.
 */
#include "game/services/promo_app.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/log_text.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/services/link_notice.h"

namespace game {

SC_DEFINE_METHODS(PromoApp, sc::Component, SC_METHOD(PromoApp, OnClick));

void PromoApp::Setup(sc::SpritePtr sprite, std::string url) {
  _url = std::move(url);
  if (_image) _image->sprite = std::move(sprite);
  auto* button = GetComponent<sc::Button>();
  if (!button) return;
  // Looks for an existing binding to this object, because a second one would open the link twice
  // for one click.
  const bool bound = std::any_of(button->onClick.bindings.begin(), button->onClick.bindings.end(),
                                 [this](const sc::UiBinding& b) { return b.target == this && b.method == "OnClick"; });
  if (!bound) button->onClick.Add(this, "OnClick");
}

void PromoApp::OnClick() {
  sc::Log::Debug("{}_url", sc::PrintableForLog(_url));
  OpenLink(_url, kGamePageFailure);
}

sc::ImageSize PromoApp::PictureSize() const {
  const sc::GameObject& shown = _image ? _image->gameObject() : gameObject();
  const sc::Vector2 size = sc::GeometryOf(shown).rectSize;
  // Sizes below 1 become 1, and so does NaN, for which the comparison is false. The cap of
  // 1,000,000 keeps the cast within int. For example, 0.4 gives 1 and 200.2 gives 201.
  auto side = [](float units) { return units >= 1.0f ? static_cast<int>(std::ceil(std::min(units, 1.0e6f))) : 1; };
  return {side(size.x), side(size.y)};
}

}  // namespace game
