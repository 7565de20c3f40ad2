#pragma once
// The promotion list loader of the start-up scene. Before its first frame it fetches the list
// (DeploymentSettings::promotionListUrl), writes the remote settings into AdManager, shows the
// promotion panel with one button per shown entry, fills the three mini-advert buttons, and goes
// on to the next scene when the panel is closed, five seconds after an entry that shows no panel,
// or at once when the list fails, does not parse or holds no entry.
//
// Bounds: only the first _maxEntries entries are read (as many as the panel can show); each
// picture is fetched at its button's size (PromoApp::PictureSize) and shrunk to it on arrival;
// all promotion pictures together stay within _pictureBudgetBytes, and a picture that would go
// over is not fetched (it counts as a failed picture; one Debug line says so).
//
// Everything in the list is remote content: its addresses are fetched only through NetSystem
// (https, or http to loopback) and opened only through Platform::OpenURL; no text of it names a
// file or a command.
#include <array>
#include <cstddef>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/routine.h"
#include "engine/net/image_shrink.h"
#include "engine/ui/sprite.h"
#include "game/services/promo_picture_budget.h"

namespace game {

class XMLMenu : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  // Scene values.
  sc::Prefab _promoButton;              // one promotion button (PromoApp and Button)
  sc::Ref<sc::GameObject> _parent;      // where promotion buttons are created
  sc::Ref<sc::GameObject> _menuadd;     // the full-screen promotion panel
  sc::Ref<sc::GameObject> _closemenuadbutton;  // shown five seconds after the panel opens
  size_t _maxEntries = kDefaultMaxEntries;     // entries read from the list
  size_t _pictureBudgetBytes = kPromoPictureBudgetBytes;

  static constexpr float kCloseDelaySeconds = 5.0f;
  static constexpr const char* kAppsXPath = "//apps/app";
  static constexpr size_t kDefaultMaxEntries = 3;

  void Awake() override;
  void Start() override;

  // Bound to the close button: hides the panel and goes on to the next scene.
  void closemenuad();

  const std::string& link() const { return _link; }
  // What the pictures fetched so far hold.
  const PromoPictureBudget& pictureBudget() const { return _pictures; }

 private:
  struct Picture {
    sc::SpritePtr sprite;  // empty when the picture failed or was not fetched
    size_t bytes = 0;      // reserved in the budget while the sprite is held
    std::string error;
  };

  sc::Routine LoadList();
  sc::Routine ProcessXML(std::string text);
  sc::Routine CallClosebutton();
  // Fetches the picture at `url` shrunk to `size`, if the budget can hold it.
  sc::Routine FetchPicture(std::string url, sc::ImageSize size, const char* name, Picture* out);
  void MoveOn();

  std::string _link;
  PromoPictureBudget _pictures;
  std::array<size_t, 3> _miniBytes{};  // budget held by the mini-advert buttons' pictures
};

}  // namespace game
