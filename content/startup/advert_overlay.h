#pragma once
// The persistent advert component on its own interface layer, drawn above every scene: the
// mini-advert panel (three alternative promotion buttons, one shown at a time), the rate prompt
// and the line that a link could not be opened (LinkNotice). All travel with AdManager's object
// across scene loads.
namespace sc {
class GameObject;
}
namespace game {
class AdManager;
class RatePopHandler;
}  // namespace game

namespace content {

inline constexpr int kAdvertCanvasSortOrder = 50;

struct AdvertOverlay {
  sc::GameObject* root = nullptr;  // the canvas object carrying AdManager
  game::AdManager* ads = nullptr;
  game::RatePopHandler* rate = nullptr;
};

// Builds the overlay under the world being built. `loadingPopup` is the start-up scene's
// "Loading" caption that AdManager::Callnextscene switches off.
AdvertOverlay BuildAdvertOverlay(sc::GameObject* loadingPopup);

}  // namespace content
