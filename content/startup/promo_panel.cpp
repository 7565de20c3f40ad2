/*
 * Builds the promotion panel and the XMLMenu object that drives it. The builder draws a dimmed
 * full-screen panel with a titled box, an empty area for the buttons and a close button, then
 * hands these to XMLMenu together with a prefab from which it can make the promotion buttons. The
 * panel is switched off at the end, while the loader stays a separate, active object.
 */
#include "content/startup/promo_panel.h"

#include <memory>

#include "content/menu/frontend_sprites.h"
#include "content/menu/frontend_style.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "game/services/promo_app.h"
#include "game/services/xml_menu.h"

namespace content {

namespace {

using namespace frontend;
using sc::UiPlacement;

constexpr float kPromoButtonSize = 460.0f;  // pictures are shrunk to it as they arrive
// With buttons 460 wide this leaves gaps of 40, and three of them span 1460 of the 1600 wide box.
constexpr float kPromoSpacing = 500.0f;
constexpr int kPromoButtonsShown = 3;  // the list's entries beyond these are not read

// One promotion button: the list's picture over a placeholder silhouette. Buttons of several
// list entries line up from the centre outwards (0, left, right).
sc::Prefab PromoButtonPrefab() {
  // The count is held through a shared pointer so that copies of the prefab's function go on
  // counting together, and so that the lambda can change it without being mutable.
  auto made = std::make_shared<int>(0);
  return sc::Prefab("PromoButton", [made] {
    const int k = (*made)++ % kPromoButtonsShown;
    // The place follows the number of buttons made so far: the first lands at 0, the second at
    // -500, the third at 500, and a fourth would start again at 0.
    const float x = k == 0 ? 0.0f : k == 1 ? -kPromoSpacing : kPromoSpacing;
    // Made without a parent, so placing the new button under one is left to the code that
    // instantiates the prefab.
    sc::Button* b = sc::UiFactory::CreateButton(
        "Btn_PromoApp", nullptr, UiPlacement::At({0.5f, 0.5f}, {x, 0}, {kPromoButtonSize, kPromoButtonSize}), {},
        sc::Color::White());
    auto* img = b->gameObject().GetComponent<sc::UiImage>();
    img->preserveAspect = true;
    auto* promo = b->gameObject().AddComponent<game::PromoApp>();
    promo->_image = img;
    return &b->gameObject();
  });
}

}  // namespace

game::XMLMenu* BuildPromoLoader(sc::GameObject* canvas) {
  sc::UiImage* dim = sc::UiFactory::CreateImage("PromoPanel", canvas, UiPlacement::Fill(), Palette::kDim);
  sc::GameObject* panel = &dim->gameObject();
  sc::UiImage* box = Panel("PromoBox", panel, UiPlacement::At({0.5f, 0.5f}, {0, 0}, {1600, 900}), Palette::kPanelLight);
  sc::GameObject* b = &box->gameObject();
  Label("Title", b, UiPlacement::At({0.5f, 1}, {0, -80}, {1400, 100}), "MORE HUNTING GAMES", TextSize::kTitle,
        Palette::kGold);
  sc::GameObject* buttons =
      &sc::UiFactory::CreateRect("PromoButtons", b, UiPlacement::Fill({0, 60}, {0, 160}))->gameObject();

  // Created outside the panel, so that hiding the panel does not switch the loader off with it.
  sc::GameObject* loader = sc::GameObject::Create("XMLMenu");
  auto* menu = loader->AddComponent<game::XMLMenu>();
  menu->_menuadd = panel;
  menu->_parent = buttons;
  menu->_promoButton = PromoButtonPrefab();
  menu->_maxEntries = kPromoButtonsShown;
  // The close button is made after the menu component because its click is bound to it, by method
  // name.
  sc::Button* close = IconButton("Btn_ClosePromo", b, UiPlacement::At({1, 1}, {-70, -70}, {130, 130}), "close",
                                 Palette::kDanger, menu, "closemenuad");
  close->gameObject().SetActive(false);
  menu->_closemenuadbutton = &close->gameObject();
  panel->SetActive(false);
  return menu;
}

}  // namespace content
